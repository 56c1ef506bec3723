/*
 * Turns a tapped shop item into a character type and applies it. A toggle maps the item to a value
 * and goes through request_set, while set stores the choice, passes it on as the next type and
 * plays the matching sound.
 */
#include "game/shop/ToviktypeShopItemSelectedController.h"

#include "game/core/SoundDef.h"

namespace {
const ChoiceShopItemSelected::Table kTable{"ToviktypeShopItemSelectedController::", "request_set", "getTypeShopType",
                                           {ShopDef::TOVIKTYPE_TOVIK, ShopDef::TOVIKTYPE_DAROR}};
} // namespace

ToviktypeShopItemSelectedController::ToviktypeShopItemSelectedController()
    : ChoiceShopItemSelected(kTable, TovikTypeController::I()->getType_cur()) {}

void ToviktypeShopItemSelectedController::ntf_toggle(ShopDef::SHOP_ITEM_TYPE item) {
    const int value = valueOf(item);
    // A negative value stands for no matching type, so such an item changes nothing.
    if (value >= 0) request_set(static_cast<TOVIKTYPE::TYPE>(value));
}

void ToviktypeShopItemSelectedController::set(TOVIKTYPE::TYPE type) {
    stateCode = type;
    TovikTypeController::I()->setType_next(type);
    if (type == TOVIKTYPE::TOVIK) SoundDef::I()->ntf_tovik_selected();
    else SoundDef::I()->ntf_daror_selected();
}
