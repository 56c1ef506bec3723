/*
 * Checks how PowerupController takes its upgrade steps from the inventory. Counts travel from the
 * store into the Inventory by loadPersistData(), and from there into the controller when it is
 * built or told of a change. A test that leaves out one of these calls reads the old step.
 */
#include "game/run/PowerupController.h"

#include "game/core/Divoduviv.h"
#include "tests/game/run/PowerupFixture.h"

namespace {

class PowerupControllerTest : public PowerupFixture {
  protected:
    // Writes under the prefix and key the inventory itself reads, so the next loadPersistData()
    // finds the count. Until then the inventory in memory is unchanged.
    void storeCount(ShopDef::SHOP_ITEM_TYPE item, int count) {
        Divoduviv stored;
        stored.setPrefix("Inventory");
        stored.Write(Inventory::I()->getPersistKey(item), count);
    }
};

TEST_F(PowerupControllerTest, StepsFollowTheInventoryCounts) {
    const std::pair<ShopDef::SHOP_ITEM_TYPE, int> counts[] = {
        {ShopDef::POWERUP_ROCKET, 1},      {ShopDef::POWERUP_MAGNET, 2},      {ShopDef::POWERUP_SUPERSTAR, 3},
        {ShopDef::POWERUP_SHIELD, 4},      {ShopDef::POWERUP_SHRINK, 5},      {ShopDef::POWERUP_DESTRUCTIVE, 0},
        {ShopDef::ABILITY_DOUBLE_JUMP, 1}, {ShopDef::ABILITY_DOUBLE_DIVE, 0}, {ShopDef::ABILITY_SIDESTEP, 2},
    };
    for (const auto& [item, count] : counts) storeCount(item, count);
    Inventory::I()->loadPersistData();
    delete PowerupController::I(); // the inventory's creation made one before these counts were stored

    PowerupController* powerups = PowerupController::I();
    for (const auto& [item, count] : counts) EXPECT_EQ(powerups->getUpgradedStep(item), count) << item;
}

TEST_F(PowerupControllerTest, AnUpgradeCountsOnceTheInventoryReports) {
    PowerupController* powerups = PowerupController::I();
    EXPECT_EQ(powerups->getUpgradedStep(ShopDef::POWERUP_SHIELD), 0);

    storeCount(ShopDef::POWERUP_SHIELD, 2);
    Inventory::I()->loadPersistData();
    EXPECT_EQ(powerups->getUpgradedStep(ShopDef::POWERUP_SHIELD), 0); // not yet told
    // The controller answers from its own copy of the steps; this call makes it read the inventory
    // again.
    powerups->ntf_inventory_changed();
    EXPECT_EQ(powerups->getUpgradedStep(ShopDef::POWERUP_SHIELD), 2);
}

TEST_F(PowerupControllerTest, ItemsNotKeptYieldZeroUntilSet) {
    storeCount(ShopDef::TOVIKTYPE_DAROR, 1);
    Inventory::I()->loadPersistData();
    PowerupController* powerups = PowerupController::I();
    EXPECT_EQ(powerups->getUpgradedStep(ShopDef::TOVIKTYPE_DAROR), 0);
    EXPECT_EQ(powerups->getUpgradedStep(ShopDef::UTILITY_CONTINUE), 0);

    // Setting a step bypasses the inventory: it takes effect at once, also for an item that read 0
    // just before.
    powerups->setPowerupUpgradedStep(ShopDef::UTILITY_CONTINUE, 3);
    powerups->setPowerupUpgradedStep(ShopDef::POWERUP_ROCKET, 4);
    EXPECT_EQ(powerups->getUpgradedStep(ShopDef::UTILITY_CONTINUE), 3);
    EXPECT_EQ(powerups->getUpgradedStep(ShopDef::POWERUP_ROCKET), 4);
}

} // namespace
