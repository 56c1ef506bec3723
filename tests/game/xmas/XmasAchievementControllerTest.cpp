/*
 * Checks the trophies of the 25 days: icon names, storage keys, the count and the one-time report
 * that all are unlocked. Unlocking goes through the active day of XmasController, and the results
 * must outlast the controllers because they are stored.
 */
#include "game/xmas/XmasAchievementController.h"

#include "game/shop/Inventory.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class XmasAchievementControllerTest : public ShopFixture {
protected:
    void TearDown() override {
        delete XmasAchievementController::existing();
        ShopFixture::TearDown();
    }
    static XmasAchievementController* trophies() { return XmasAchievementController::I(); }
    static XMAS_DAY::type day(int d) { return static_cast<XMAS_DAY::type>(d); }
    static void unlock(int d) {
        // The day must be set first, since the unlock request takes no day and uses the active
        // one.
        XmasController::I()->set_xmas_day(day(d));
        trophies()->request_unlock_achievementForActiveDay();
    }
};

TEST_F(XmasAchievementControllerTest, IconsAndKeysByDay) {
    // Days outside 0 to 24 are clamped to the nearest end, so -1 gives icon 0001 and 30 gives
    // 0025.
    const struct {
        int day;
        const char* icon;
    } cases[] = {{-1, "xmas/menu1/achievement_icons_export_0001"}, {0, "xmas/menu1/achievement_icons_export_0001"},
                 {9, "xmas/menu1/achievement_icons_export_0010"},  {24, "xmas/menu1/achievement_icons_export_0025"},
                 {30, "xmas/menu1/achievement_icons_export_0025"}};
    for (const auto& c : cases) EXPECT_EQ(trophies()->getAchievementGfx(day(c.day)), c.icon) << c.day;
    EXPECT_EQ(trophies()->getAchievementForActiveDay(), "xmas/menu1/achievement_icons_export_0025");
    EXPECT_EQ(trophies()->getAchievementPersistKey(day(0)), "ACHIEVEMENT_UNLOCKED_0");
    EXPECT_EQ(trophies()->getAchievementPersistKey(day(9)), "ACHIEVEMENT_UNLOCKED_9");
}

TEST_F(XmasAchievementControllerTest, AllDaysAreReportedOnceOverTheStoredData) {
    unlock(0);
    unlock(24);
    EXPECT_EQ(trophies()->getNumCompleted(), 2);
    EXPECT_TRUE(trophies()->isAchievementUnlocked(day(24)));
    EXPECT_FALSE(trophies()->isAchievementUnlocked(day(1)));
    // The last turn unlocks day 0 again instead of day 23: 2 + 22 new days make 24, and the repeat
    // adds nothing.
    for (int d = 1; d < 24; ++d) unlock(d == 23 ? 0 : d);
    EXPECT_EQ(trophies()->getNumCompleted(), 24);
    EXPECT_FALSE(trophies()->checkIfGotAllAchievements());
    EXPECT_FALSE(trophies()->getGotAllAchievements());
    unlock(23);
    EXPECT_TRUE(trophies()->checkIfGotAllAchievements());
    // The first true also marks the report as given, so asking again gives false.
    EXPECT_FALSE(trophies()->checkIfGotAllAchievements());
    // A new launch over the same store.
    delete XmasAchievementController::existing();
    deleteGameSingletons();
    EXPECT_EQ(trophies()->getNumCompleted(), 25);
    // That mark is stored too, so a new launch does not report again.
    EXPECT_FALSE(trophies()->checkIfGotAllAchievements());
}

} // namespace
