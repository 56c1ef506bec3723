/*
 * Fits the general choice controller to TOVIKTYPE: the base works with plain ints, and the members
 * here convert between those and the enum.
 */
#pragma once
#include "game/core/Singleton.h"
#include "game/level/TovikTypeController.h"
#include "game/shop/ChoiceShopItemSelected.h"

// The playable character for the next run: Tovik, or Daror once bought.
class ToviktypeShopItemSelectedController : public Singleton<ToviktypeShopItemSelectedController>,
                                            public ChoiceShopItemSelected {
public:
    ToviktypeShopItemSelectedController();

    void ntf_toggle(ShopDef::SHOP_ITEM_TYPE item);
    void request_set(TOVIKTYPE::TYPE type) { request(type); }
    // Applies the type at once, without going through request.
    void set(TOVIKTYPE::TYPE type);
    ShopDef::SHOP_ITEM_TYPE getTypeShopType(int type) const { return shopType(type); }

protected:
    // The base's hook for applying a value; it ends in the same set as a direct call.
    void commit(int value) override { set(static_cast<TOVIKTYPE::TYPE>(value)); }
};
