/*
 * Starts from the current season, maps a toggled theme to a season and requests it; a committed
 * choice becomes SeasonController's next season.
 */
#include "game/shop/SeasonthemesShopItemSelectedController.h"

namespace {
const ChoiceShopItemSelected::Table kTable{
    "SeasonthemesShopItemSelectedController::", "request_set_season", "getSeasonShopType",
    {ShopDef::SEASONTHEME_SUMMER, ShopDef::SEASONTHEME_AUTOMN, ShopDef::SEASONTHEME_WINTER}};
} // namespace

SeasonthemesShopItemSelectedController::SeasonthemesShopItemSelectedController()
    : ChoiceShopItemSelected(kTable, SeasonController::I()->getSeason_cur()) {}

void SeasonthemesShopItemSelectedController::ntf_toggle(ShopDef::SHOP_ITEM_TYPE theme) {
    const int value = valueOf(theme);
    // A negative value means the theme is not a season choice, and is ignored.
    if (value >= 0) request_set_season(static_cast<SEASONS::SEASON>(value));
}

void SeasonthemesShopItemSelectedController::set_season(SEASONS::SEASON season) {
    // Set together with the controller, so getChosen() names the same season.
    stateCode = season;
    SeasonController::I()->setSeason_next(season);
}
