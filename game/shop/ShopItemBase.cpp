/*
 * Answers the shop's questions about an item's price and texts at a given level. The level-based
 * calls first ask hasInfo() and then clamp the level, so an item without info yields 0 or an empty
 * string plus a warning, and no index leaves the arrays.
 */
#include "game/shop/ShopItemBase.h"

#include "game/core/UtilityController.h"

ShopItemBase::ShopItemBase(const std::string& icon, const std::string& title, std::unique_ptr<ShopItemInfo> info,
                           ShopDef::SHOP_ITEM_TYPE type, ShopDef::SHOP_ITEM_BASE_TYPE section)
    : icon(icon), title(title), info(std::move(info)), type(type), section(section) {}

// Level -2 becomes 0 and level 7 becomes 4, the last of the five.
int ShopItemBase::safetyAjust(int level) {
    if (level < 0) return 0;
    if (level >= ShopItemInfo::kNumLevels) return ShopItemInfo::kNumLevels - 1;
    return level;
}

bool ShopItemBase::hasInfo(const char* operation) const {
    if (info) return true;
    UtilityController::I()->writeWarning("ShopItemBase::", operation, "ERROR1");
    return false;
}

int ShopItemBase::getPrice(int level) const { return hasInfo("getPrice") ? info->prices[safetyAjust(level)] : 0; }

std::string ShopItemBase::getText1(int level) const {
    return hasInfo("getText1") ? info->text1[safetyAjust(level)] : std::string();
}

std::string ShopItemBase::getText2(int level) const {
    return hasInfo("getText2") ? info->text2[safetyAjust(level)] : std::string();
}

// Without info the new price is dropped after the warning.
void ShopItemBase::setPrice(int level, int price) {
    if (hasInfo("setPrice")) info->prices[safetyAjust(level)] = price;
}
