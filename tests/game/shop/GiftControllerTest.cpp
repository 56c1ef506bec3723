/*
 * Checks which present is active and what it shows after a finished game, an advent challenge and
 * repeated launches. Each accepted notice sets the active type, from which the icon follows, while
 * the number of stars is kept apart from it. Completion count and launch counter come from the
 * persistent store, so the first can be planted and the second survives a new controller.
 */
#include "game/shop/GiftController.h"

#include "game/core/Divoduviv.h"
#include "game/missions/CheckpointController.h"
#include "game/xmas/XmasAchievementController.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UtilitySelection.h"

namespace {

class GiftControllerTest : public ShopFixture {
protected:
    void TearDown() override {
        delete GiftController::existing();
        delete XmasAchievementController::existing();
        delete CheckpointController::existing();
        deleteUtilitySelection();
        ShopFixture::TearDown();
    }
    static GiftController* gifts() { return GiftController::I(); }
    // Writes the count under the prefix CheckpointController, straight into the store and without
    // going through that controller.
    static void storeCompletions(int n) {
        Divoduviv store;
        store.setPrefix("CheckpointController");
        store.Write("DIVODUVIV_NUM_TIMES_GAME_COMPLETE", n);
    }

    const LogCapture log;
};

TEST_F(GiftControllerTest, TheCompletionPresentHoldsTenThousandPerCompletion) {
    for (int completions : {1, 2, 3}) {
        // The stored count is changed under a living GiftController and each notice picks up the
        // new value: 3 completions give 30000 stars.
        storeCompletions(completions);
        EXPECT_TRUE(gifts()->ntf_full_game_accomplished());
        EXPECT_EQ(gifts()->get_num_stars_achieved(), completions * 10000);
        EXPECT_EQ(gifts()->get_active_type_giftType(), GIFTTYPES::ACCOMPLISHED_GAME);
        EXPECT_EQ(gifts()->get_active_type_iconfile(), "inCommon/present_03");
    }
}

TEST_F(GiftControllerTest, NoPresentWarnsAndGivesNothing) {
    EXPECT_EQ(gifts()->get_active_type_giftType(), GIFTTYPES::INVALID);
    EXPECT_EQ(gifts()->get_active_type_string1_line1(), "");
    EXPECT_EQ(gifts()->get_active_type_iconfile(), "");
    EXPECT_TRUE(log.contains("GiftController::get_active_type_string1_line1mActiveGiftType == GIFTTYPES::INVALID"));
    EXPECT_TRUE(log.contains("GiftController::get_active_type_iconfilemActiveGiftType == GIFTTYPES::INVALID"));
    EXPECT_FALSE(gifts()->request_show_user_got_present());
    gifts()->set_user_has_got_a_present();
    // Reading the mark clears it, so the second read gives false.
    EXPECT_TRUE(gifts()->get_user_has_got_a_present());
    EXPECT_FALSE(gifts()->get_user_has_got_a_present());
}

TEST_F(GiftControllerTest, TheAdventPresentsKeepTheStarsAndTheMedalShowsTheDay) {
    storeCompletions(1);
    gifts()->ntf_full_game_accomplished();
    XmasController::I()->set_xmas_day(static_cast<XMAS_DAY::type>(4));
    // The advent present replaces the type but leaves the 10000 stars of the completion before it.
    // Day value 4 gives the icon ending in 0005, one higher.
    EXPECT_TRUE(gifts()->ntf_xmas_challenge_accomplished_three_missions());
    EXPECT_EQ(gifts()->get_active_type_giftType(), GIFTTYPES::XMAS_ACHIEVEMENT);
    EXPECT_EQ(gifts()->get_num_stars_achieved(), 10000);
    EXPECT_EQ(gifts()->get_active_type_iconfile(), "xmas/menu1/achievement_icons_export_0005");
    EXPECT_TRUE(gifts()->ntf_xmas_all_challenges_has_been_accomplished());
    EXPECT_EQ(gifts()->get_active_type_giftType(), GIFTTYPES::XMAS_ALL_ACHIEVEMENTS);
    EXPECT_EQ(gifts()->get_active_type_iconfile(), "shop menu/wallpaper_xmas_btn");
}

TEST_F(GiftControllerTest, TheLaunchPresentStarsAndCounter) {
    // 100 stars for each launch up to 1000. At 30000000 launches the plain product would be
    // 3000000000, beyond an int, so the cap has to hold there too.
    const struct {
        int launches, stars;
    } cases[] = {{0, 0}, {5, 500}, {10, 1000}, {11, 1000}, {30000000, 1000}};
    for (const auto& c : cases) EXPECT_EQ(gifts()->get_launch_app_present_num_stars(c.launches), c.stars) << c.launches;
    EXPECT_EQ(gifts()->get_launch_app_present_counter(), 0);
    gifts()->request_increase_launchAppPresentCounter();
    gifts()->request_increase_launchAppPresentCounter();
    // A new controller has to read the counter back, which shows that it was stored.
    delete GiftController::existing();
    EXPECT_EQ(gifts()->get_launch_app_present_counter(), 2);
    gifts()->request_reset_launchAppPresentCounter();
    EXPECT_EQ(gifts()->get_launch_app_present_counter(), 0);
}

} // namespace
