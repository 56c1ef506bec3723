#include "game/shop/Inventory.h"

#include "game/core/UtilityController.h"

Inventory::Inventory() {
    store.setPrefix("Inventory");
    initialize();
    loadPersistData();
}

void Inventory::initialize() {
    if (countsCreated) return;
    countsCreated = true;
    for (int type = ShopDef::POWERUP_ROCKET; type <= ShopDef::POWERUP_SHRINK; ++type)
        counts[static_cast<ShopDef::SHOP_ITEM_TYPE>(type)] = 0;
}

std::string Inventory::getPersistKey(ShopDef::SHOP_ITEM_TYPE type) {
    return "DIVODUVIV_INVENTORY" + std::string("SIT_") + UtilityController::I()->intToString(type, true);
}

void Inventory::loadPersistData() {
    for (int n = ShopDef::POWERUP_ROCKET; n <= ShopDef::POWERUP_SHRINK; ++n) {
        const auto type = static_cast<ShopDef::SHOP_ITEM_TYPE>(n);
        const auto count = counts.find(type);
        if (count == counts.end()) {
            UtilityController::I()->writeWarning("Inventory::", "loadPersistData", "ERROR");
            continue;
        }
        count->second = store.ReadInt(getPersistKey(type), 0);
    }
}

int Inventory::get_num_times_item_upgraded(ShopDef::SHOP_ITEM_TYPE type) const {
    const auto count = counts.find(type);
    return count == counts.end() ? 0 : count->second;
}
