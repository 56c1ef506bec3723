#pragma once
#include "game/core/Singleton.h"
#include "game/shop/ShopDef.h"

// Stand-in: remembers the theme last chosen; buying a theme that is not owned comes with the selections.
class SeasonthemesShopItemSelectedController : public Singleton<SeasonthemesShopItemSelectedController> {
public:
    void ntf_toggle(ShopDef::SHOP_ITEM_TYPE theme) { chosen = theme; }
    ShopDef::SHOP_ITEM_TYPE getChosen() const { return chosen; }

private:
    ShopDef::SHOP_ITEM_TYPE chosen = ShopDef::SEASONTHEME_SUMMER;
};
