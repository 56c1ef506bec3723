#pragma once
#include <set>

#include "game/core/Singleton.h"
#include "game/shop/ShopDef.h"

// The pre-run utilities chosen for the next run: head start, mega head start, continue.
class UtilityShopItemSelectedController2 : public Singleton<UtilityShopItemSelectedController2> {
public:
    // Any item but the three utilities warns and answers false.
    bool isSelected(ShopDef::SHOP_ITEM_TYPE item) const;
    // Flips the item's selection; paying and the exclusive choice come with the shop.
    void ntf_toggle(ShopDef::SHOP_ITEM_TYPE item);
    void reset() { selected.clear(); }
    // 0 none, 1 continue, 2 head start, 3 mega head start.
    int getStateCode() const;

private:
    std::set<ShopDef::SHOP_ITEM_TYPE> selected;
};
