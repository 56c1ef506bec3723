/*
 * Checks what Inventory keeps for the player: upgrade counts per shop item, booster stock per
 * advent day and slot, and advent progress. Values reach the store under the prefix "Inventory"
 * joined directly to the item's key, so a test can seed them before the inventory exists or read
 * them back with storedInt(). The first Inventory::I() loads the counts and at once adds one to
 * the default character and theme, so seeding has to come before it and log or analytics checks
 * after it. Calling deleteGameSingletons() and then I() again plays a relaunch over the same
 * store.
 */
#include "game/shop/Inventory.h"

#include <climits>

#include "game/level/SeasonController.h"
#include "game/core/Divoduviv.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Listens to the two present events. Each handler only records its argument, so a test can tell
// which event was raised and how often.
class InventoryTest : public ShopFixture {
public:
    void presentAutomn(bool got) { automnPresents.push_back(got); }
    void presentWinter(bool got) { winterPresents.push_back(got); }

protected:

    // One entry per announcement: an empty vector means the event was not raised, and {true} means
    // exactly once.
    std::vector<bool> automnPresents;
    std::vector<bool> winterPresents;
};

constexpr auto kDay0 = XMAS_DAY::FIRST;
// The day's number goes into the stored keys: this one gives DAY_3, while FIRST gives DAY_0.
constexpr auto kDay3 = static_cast<XMAS_DAY::type>(3);

TEST_F(InventoryTest, CountsAreReadFromTheStore) {
    // A Divoduviv with the same prefix writes to the very keys the inventory loads. It has to
    // write before the first Inventory::I(), since the counts are read then.
    Divoduviv stored;
    stored.setPrefix("Inventory");
    stored.Write("DIVODUVIV_INVENTORYSIT_4", 1);
    stored.Write("DIVODUVIV_INVENTORYSIT_18", 3);
    stored.Write("DIVODUVIV_INVENTORYSIT_22", 5); // utilities have no count

    Inventory* inventory = Inventory::I();
    EXPECT_EQ(inventory->getPersistKey(ShopDef::ABILITY_DOUBLE_JUMP), "DIVODUVIV_INVENTORYSIT_4");
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::ABILITY_DOUBLE_JUMP), 1);
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::POWERUP_SHRINK), 3);
    // Item 1 has no entry in the store, and a missing entry counts as 0.
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::POWERUP_MAGNET), 0);
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::UTILITY_CONTINUE), 0);

    // Written straight to the store, so the inventory does not notice the 2 for item 0 until
    // loadPersistData() reads everything again.
    stored.Write("DIVODUVIV_INVENTORYSIT_0", 2);
    inventory->initialize(); // a second call keeps the counts
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::ABILITY_DOUBLE_JUMP), 1);
    inventory->loadPersistData();
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::POWERUP_ROCKET), 2);
}

TEST_F(InventoryTest, EveryLaunchCountsTheDefaultCharacterAndThemeAgain) {
    Inventory* inventory = Inventory::I();
    // Numbers 0 to 18 are the ones with a count; the utilities start at 20 and have none.
    for (int n = 0; n <= 18; ++n) {
        const auto type = static_cast<ShopDef::SHOP_ITEM_TYPE>(n);
        const int expected = type == ShopDef::TOVIKTYPE_TOVIK || type == ShopDef::SEASONTHEME_SUMMER ? 1 : 0;
        EXPECT_EQ(inventory->get_num_times_item_upgraded(type), expected) << n;
    }
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_10"), 1);
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_7"), 1);
    // The start-up counts take the normal upgrade path, so they are reported and queued like a
    // purchase, the character before the theme.
    EXPECT_EQ(analytics, (std::vector<std::string>{"TOVIKTYPE_TOVIK", "SEASONTHEME_SUMMER"}));
    EXPECT_EQ(PostActiveMenuEvaluation::I()->getPendingItems(),
              (std::vector<ShopDef::SHOP_ITEM_TYPE>{ShopDef::TOVIKTYPE_TOVIK, ShopDef::SEASONTHEME_SUMMER}));

    // The relaunch loads the stored 1 and adds its own, 1 + 1 = 2, for both defaults.
    deleteGameSingletons();
    EXPECT_EQ(Inventory::I()->get_num_times_item_upgraded(ShopDef::TOVIKTYPE_TOVIK), 2);
    EXPECT_EQ(Inventory::I()->get_num_times_item_upgraded(ShopDef::SEASONTHEME_SUMMER), 2);
}

TEST_F(InventoryTest, AnUpgradeIsStoredQueuedAndReportedWithItsNewLevel) {
    Inventory* inventory = Inventory::I();
    // Creating the inventory has already reported the default character and theme; without this
    // they would head the list compared below.
    analytics.clear();
    // This creates the PowerupController before any upgrade, so the steps checked below must come
    // from the notifications and not from loading the counts at creation.
    ASSERT_EQ(PowerupController::I()->getUpgradedStep(ShopDef::POWERUP_MAGNET), 0);
    inventory->ntf_shop_item_upgraded(ShopDef::POWERUP_MAGNET);
    EXPECT_EQ(PowerupController::I()->getUpgradedStep(ShopDef::POWERUP_MAGNET), 1);
    inventory->ntf_shop_item_upgraded(ShopDef::POWERUP_MAGNET);
    inventory->ntf_shop_item_upgraded(ShopDef::ABILITY_SIDESTEP);
    // The run's power-up steps follow every upgrade at once.
    EXPECT_EQ(PowerupController::I()->getUpgradedStep(ShopDef::POWERUP_MAGNET), 2);
    EXPECT_EQ(PowerupController::I()->getUpgradedStep(ShopDef::ABILITY_SIDESTEP), 1);

    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::POWERUP_MAGNET), 2);
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_1"), 2);
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_6"), 1);
    // Only the power-up carries its new level, "up:1" and then "up:2"; an ability has a single
    // step and is reported by name alone.
    EXPECT_EQ(analytics, (std::vector<std::string>{"POWERUP_MAGNET up:1", "POWERUP_MAGNET up:2", "ABILITY_SIDESTEP"}));
    // Only the end of the queue is compared, because the start-up items and the magnet were queued
    // earlier.
    EXPECT_EQ(PostActiveMenuEvaluation::I()->getPendingItems().back(), ShopDef::ABILITY_SIDESTEP);

    // After the relaunch both counts can come only from the store. Neither item is a default, so
    // nothing is added to them.
    deleteGameSingletons();
    EXPECT_EQ(Inventory::I()->get_num_times_item_upgraded(ShopDef::POWERUP_MAGNET), 2);
    EXPECT_EQ(Inventory::I()->get_num_times_item_upgraded(ShopDef::ABILITY_SIDESTEP), 1);
}

TEST_F(InventoryTest, AnItemWithoutACountIsStillQueuedAndReportedButNotStored) {
    Inventory* inventory = Inventory::I();
    analytics.clear();
    // Capturing starts after the inventory is created, so the log holds only what this upgrade
    // writes.
    LogCapture log;
    inventory->ntf_shop_item_upgraded(ShopDef::UTILITY_HEADSTART);

    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::UTILITY_HEADSTART), 0);
    // -12345 is the fallback of storedInt(), so the key was never written; a stored 0 would read
    // as 0.
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_20"), -12345);
    EXPECT_EQ(analytics, std::vector<std::string>{"UTILITY_HEADSTART"});
    EXPECT_EQ(PostActiveMenuEvaluation::I()->getPendingItems().back(), ShopDef::UTILITY_HEADSTART);
    EXPECT_TRUE(log.contains("Inventory::savePersistItemERROR"));
}

TEST_F(InventoryTest, ACountStopsAtTheIntRange) {
    Divoduviv stored;
    stored.setPrefix("Inventory");
    // The default character is counted again at launch, and INT_MAX + 1 would overflow a signed
    // int. The count has to stay at INT_MAX, both in memory and in the store.
    stored.Write("DIVODUVIV_INVENTORYSIT_10", INT_MAX);
    EXPECT_EQ(Inventory::I()->get_num_times_item_upgraded(ShopDef::TOVIKTYPE_TOVIK), INT_MAX);
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_10"), INT_MAX);
}

TEST_F(InventoryTest, SavePersistWritesEveryCount) {
    Inventory* inventory = Inventory::I();
    // The store now says 9 for item 3 while the inventory still holds 0. savePersist() must put
    // the 0 back, which shows that it writes counts that have not changed too.
    eng::Store::get()->setInt("InventoryDIVODUVIV_INVENTORYSIT_3", 9);
    inventory->savePersist();
    for (int n = 0; n <= 18; ++n)
        EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_" + std::to_string(n)),
                  inventory->get_num_times_item_upgraded(static_cast<ShopDef::SHOP_ITEM_TYPE>(n)))
            << n;
}

TEST_F(InventoryTest, AThemePresentIsAnnouncedThenChosen) {
    Inventory* inventory = Inventory::I();
    // Inside a TEST_F body, this points to a class derived from the fixture; the cast makes the
    // object's type match that of the member function.
    inventory->GotPresentAutomn += event_handler(static_cast<InventoryTest*>(this), &InventoryTest::presentAutomn);
    inventory->GotPresentWinter += event_handler(static_cast<InventoryTest*>(this), &InventoryTest::presentWinter);

    // Opening a present counts the theme owned first, so choosing it costs nothing.
    inventory->ntf_shop_item_upgraded(ShopDef::SEASONTHEME_AUTOMN);
    inventory->ntf_shop_item_upgraded(ShopDef::SEASONTHEME_WINTER);
    // Taken once both themes are owned and compared after both presents, so a charge for either
    // choice would show.
    const int stars = IngameValutaController::I()->getTotal();
    inventory->set_GotPresentAutomn();
    EXPECT_EQ(SeasonController::I()->getSeason_next(), SEASONS::AUTOMN);
    EXPECT_EQ(automnPresents, std::vector<bool>{true});
    // Each theme has its own event, so the autumn present must not reach the winter handler.
    EXPECT_TRUE(winterPresents.empty());
    EXPECT_EQ(SeasonthemesShopItemSelectedController::I()->getChosen(), ShopDef::SEASONTHEME_AUTOMN);

    inventory->set_GotPresentWinter();
    EXPECT_EQ(winterPresents, std::vector<bool>{true});
    EXPECT_EQ(SeasonthemesShopItemSelectedController::I()->getChosen(), ShopDef::SEASONTHEME_WINTER);
    EXPECT_EQ(SeasonController::I()->getSeason_next(), SEASONS::WINTER);
    EXPECT_EQ(IngameValutaController::I()->getTotal(), stars);
}

TEST_F(InventoryTest, BoosterStockStartsAtTheFreeCountAndIsStoredAtEveryChange) {
    Inventory* inventory = Inventory::I();
    // Nothing is stored for this slot yet, so the number is the free count of the day's
    // definition, 3.
    EXPECT_EQ(inventory->booster_get_number(kDay0, BOOSTER_SLOT::SLOT_0), 3);
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_0"), -12345); // reading stores nothing

    inventory->booster_ntf_got_one(kDay0, BOOSTER_SLOT::SLOT_0);
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_0"), 4);
    // The free count is asked for and not written out, so the check holds whatever the definition
    // says: two gained and one used leave it one higher.
    const int day3Free = XmasBoosterController::I()->get_default_number_booster(kDay3, BOOSTER_SLOT::SLOT_1);
    inventory->booster_ntf_got_one(kDay3, BOOSTER_SLOT::SLOT_1);
    inventory->booster_ntf_got_one(kDay3, BOOSTER_SLOT::SLOT_1);
    inventory->booster_ntf_use_one(kDay3, BOOSTER_SLOT::SLOT_1);
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_3_SLOT_1"), day3Free + 1);

    // The 4 must come back from the store; falling back to the free count would give 3.
    deleteGameSingletons();
    EXPECT_EQ(Inventory::I()->booster_get_number(kDay0, BOOSTER_SLOT::SLOT_0), 4);
}

TEST_F(InventoryTest, AnEmptyBoosterStockStaysAtZero) {
    // A stored 0 is a real stock and differs from a missing key, which would give the 3 free
    // boosters.
    eng::Store::get()->setInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_0", 0);
    LogCapture log;
    Inventory::I()->booster_ntf_use_one(kDay0, BOOSTER_SLOT::SLOT_0);
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_0"), 0);
    EXPECT_TRUE(log.contains("Inventory::booster_ntf_use_onestock <= 0"));
}

TEST_F(InventoryTest, AnUnknownDayHasNoFreeBoosters) {
    LogCapture log;
    // NONE has no day definition, so the lookup logs the missing one and answers 0.
    EXPECT_EQ(Inventory::I()->booster_get_number(XMAS_DAY::NONE, BOOSTER_SLOT::SLOT_0), 0);
    EXPECT_TRUE(log.contains("dayDef == NULL"));
}

TEST_F(InventoryTest, AdventProgressRoundTripsThroughTheStore) {
    const auto day12 = static_cast<XMAS_DAY::type>(12);
    Inventory* inventory = Inventory::I();
    // With nothing stored, a mission count reads as 0 and both kinds of flag as false.
    EXPECT_EQ(inventory->get_xmas_num_mission_accomplished(day12), 0);
    EXPECT_FALSE(inventory->get_xmas_achievment_unlocked("ACHIEVEMENT_UNLOCKED_12"));
    EXPECT_FALSE(inventory->xmas_getGotAllAchievements());

    inventory->set_xmas_num_mission_accomplished(day12, 2);
    inventory->set_xmas_achievment_unlocked("ACHIEVEMENT_UNLOCKED_12");
    inventory->xmas_setGotAllAchievements();
    EXPECT_EQ(storedInt("InventoryMISSION_ITEM__DAY_12"), 2);
    EXPECT_TRUE(storedBool("InventoryACHIEVEMENT_UNLOCKED_12"));
    EXPECT_TRUE(storedBool("InventoryXMAS_GOT_ALL_ACHIEVMENTS"));

    deleteGameSingletons();
    // The old pointer refers to a deleted object, so the inventory must be fetched again.
    inventory = Inventory::I();
    EXPECT_EQ(inventory->get_xmas_num_mission_accomplished(day12), 2);
    EXPECT_TRUE(inventory->get_xmas_achievment_unlocked("ACHIEVEMENT_UNLOCKED_12"));
    // Each achievement name is a flag of its own, so unlocking 12 leaves 11 locked.
    EXPECT_FALSE(inventory->get_xmas_achievment_unlocked("ACHIEVEMENT_UNLOCKED_11"));
    EXPECT_TRUE(inventory->xmas_getGotAllAchievements());
}

} // namespace
