#include "game/shop/UtilityShopItemSelectedController2.h"

#include "game/core/UtilityController.h"

namespace {
bool isUtility(ShopDef::SHOP_ITEM_TYPE item) {
    return item == ShopDef::UTILITY_HEADSTART || item == ShopDef::UTILITY_HEADSTART_MEGA ||
           item == ShopDef::UTILITY_CONTINUE;
}
} // namespace

bool UtilityShopItemSelectedController2::isSelected(ShopDef::SHOP_ITEM_TYPE item) const {
    if (!isUtility(item)) {
        UtilityController::I()->writeWarning("UtilityShopItemSelectedController2::", "isSelected", "ERORR");
        return false;
    }
    return selected.count(item) > 0;
}

void UtilityShopItemSelectedController2::ntf_toggle(ShopDef::SHOP_ITEM_TYPE item) {
    if (!selected.erase(item) && isUtility(item)) selected.insert(item);
}

void UtilityShopItemSelectedController2::deselect_continue_and_headstart() {
    for (ShopDef::SHOP_ITEM_TYPE item :
         {ShopDef::UTILITY_CONTINUE, ShopDef::UTILITY_HEADSTART, ShopDef::UTILITY_HEADSTART_MEGA})
        if (selected.count(item)) ntf_toggle(item);
}
