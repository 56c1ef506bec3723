#pragma once
#include "game/core/Singleton.h"
#include "game/level/SeasonController.h"
#include "game/shop/ChoiceShopItemSelected.h"

// The season theme for the next run: summer, or autumn or winter once owned.
class SeasonthemesShopItemSelectedController : public Singleton<SeasonthemesShopItemSelectedController>,
                                               public ChoiceShopItemSelected {
public:
    SeasonthemesShopItemSelectedController();

    void ntf_toggle(ShopDef::SHOP_ITEM_TYPE theme);
    void request_set_season(SEASONS::SEASON season) { request(season); }
    void set_season(SEASONS::SEASON season);
    ShopDef::SHOP_ITEM_TYPE getSeasonShopType(int season) const { return shopType(season); }
    // The theme item of the chosen season.
    ShopDef::SHOP_ITEM_TYPE getChosen() const { return shopType(stateCode); }

protected:
    void commit(int value) override { set_season(static_cast<SEASONS::SEASON>(value)); }
};
