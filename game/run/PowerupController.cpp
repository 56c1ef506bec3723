/*
 * Keeps a copy of the inventory's upgrade counts, filled on construction and read again at each
 * ntf_inventory_changed, so readers of getUpgradedStep see the state of the last refresh.
 */
#include "game/run/PowerupController.h"

#include <iostream>

#include "game/shop/Inventory.h"

namespace {

// A refresh covers just these items; one left out keeps its step when the inventory changes.
const ShopDef::SHOP_ITEM_TYPE kKeptItems[] = {
    ShopDef::POWERUP_ROCKET,      ShopDef::POWERUP_MAGNET,      ShopDef::POWERUP_SUPERSTAR,
    ShopDef::POWERUP_SHIELD,      ShopDef::POWERUP_SHRINK,      ShopDef::POWERUP_DESTRUCTIVE,
    ShopDef::ABILITY_DOUBLE_JUMP, ShopDef::ABILITY_DOUBLE_DIVE, ShopDef::ABILITY_SIDESTEP,
};

} // namespace

// Reads the inventory at once, so Inventory must be usable before this controller is first built.
PowerupController::PowerupController() { ntf_inventory_changed(); }

void PowerupController::ntf_inventory_changed() {
    for (ShopDef::SHOP_ITEM_TYPE item : kKeptItems) updatePowerupUpgradeStep(item);
}

void PowerupController::updatePowerupUpgradeStep(ShopDef::SHOP_ITEM_TYPE item) {
    // Overwrites the step, so a value set directly through setPowerupUpgradedStep lasts until the
    // next refresh.
    setPowerupUpgradedStep(item, Inventory::I()->get_num_times_item_upgraded(item));
}

int PowerupController::getUpgradedStep(ShopDef::SHOP_ITEM_TYPE item) { return steps[item]; }

void PowerupController::setPowerupUpgradedStep(ShopDef::SHOP_ITEM_TYPE item, int step) { steps[item] = step; }

void PowerupController::writeDbg() const {
    std::cout << " --------- " << std::endl;
    for (const auto& [item, step] : steps) std::cout << " thing " << item << " upgraded: " << step << std::endl;
}
