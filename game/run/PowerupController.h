#pragma once
#include <map>

#include "game/core/Singleton.h"
#include "game/shop/ShopDef.h"

// The upgrade step of every power-up and ability the shop sells, as the inventory counts it.
class PowerupController : public Singleton<PowerupController> {
  public:
    PowerupController();

    // Re-reads every kept item from the inventory.
    void ntf_inventory_changed();
    void updatePowerupUpgradeStep(ShopDef::SHOP_ITEM_TYPE item);
    // An item nothing is known of yields 0 (and is kept from then on).
    int getUpgradedStep(ShopDef::SHOP_ITEM_TYPE item);
    void setPowerupUpgradedStep(ShopDef::SHOP_ITEM_TYPE item, int step);
    void update() {}
    void writeDbg() const;

  private:
    std::map<ShopDef::SHOP_ITEM_TYPE, int> steps;
};
