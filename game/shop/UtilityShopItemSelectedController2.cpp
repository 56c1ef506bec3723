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

int UtilityShopItemSelectedController2::getStateCode() const {
    if (selected.count(ShopDef::UTILITY_CONTINUE)) return 1;
    if (selected.count(ShopDef::UTILITY_HEADSTART)) return 2;
    if (selected.count(ShopDef::UTILITY_HEADSTART_MEGA)) return 3;
    return 0;
}
