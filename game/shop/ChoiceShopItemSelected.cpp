/*
 * Maps selection values to shop items through a table and buys an item on its first choice. A
 * value is the item's index in the table, so reordering the table changes what a value means.
 * request() checks ownership, pays if needed, records the purchase and then leaves the selection
 * itself to the subclass's commit().
 */
#include "game/shop/ChoiceShopItemSelected.h"

#include <algorithm>

#include "game/core/UtilityController.h"
#include "game/shop/Inventory.h"
#include "game/shop/Shop.h"
#include "game/shop/StarPayment.h"

bool ChoiceShopItemSelected::isAvailable(int value) const {
    if (value == 0) return true;
    return Inventory::I()->get_num_times_item_upgraded(shopType(value)) > 0;
}

int ChoiceShopItemSelected::valueOf(ShopDef::SHOP_ITEM_TYPE item) const {
    const auto found = std::find(table.items.begin(), table.items.end(), item);
    if (found == table.items.end()) {
        UtilityController::I()->writeWarning(table.prefix, "ntf_toggle", "something is wrong here!");
        return -1;
    }
    // The inverse of shopType(): the third item in the table has value 2.
    return static_cast<int>(found - table.items.begin());
}

ShopDef::SHOP_ITEM_TYPE ChoiceShopItemSelected::shopType(int value) const {
    if (value < 0 || value >= static_cast<int>(table.items.size())) {
        UtilityController::I()->writeWarning(table.prefix, table.lookupName, "something is wrong here!");
        return ShopDef::NONE;
    }
    return table.items[static_cast<size_t>(value)];
}

void ChoiceShopItemSelected::request(int value) {
    if (!isAvailable(value)) {
        const ShopDef::SHOP_ITEM_TYPE item = shopType(value);
        const ShopItemBase* base = Shop::I()->getShopItem(item);
        if (!base) {
            UtilityController::I()->writeWarning(table.prefix, table.requestName, "itemBase == NULL");
            return;
        }
        // Payment comes before the inventory entry, so an unpaid item is neither owned nor
        // committed.
        if (!StarPayment::pay(base->getPrice(0))) return;
        Inventory::I()->ntf_shop_item_upgraded(item);
    }
    commit(value);
}
