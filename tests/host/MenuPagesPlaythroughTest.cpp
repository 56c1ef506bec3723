#include "tests/host/Playthrough.h"

// Playthroughs of the in-game menu's pages after a run: what a player sees turning them.
namespace {

// The tab of the shown page in the middle of the top bar, and the page arrows beside it.
const Box kMiddleTab{200, 10, 440, 90};
const Box kLeftArrow{125, 10, 180, 90};
const Box kRightArrow{460, 10, 515, 90};

TEST_F(Playthrough, ThePageArrowTurnsFromTheScorePageToTheGoalsAndTheStatisticsOfTheRun) {
    seedPlayer(0);
    ASSERT_TRUE(play("statistics-by-arrows.txt", 3550, 50, "--sounds " + dir.file("sounds.txt"))) << err;
    EXPECT_TRUE(shows(3300, kMiddleTab, ingame("top menu/topmenu_score")));
    // Each tap on the arrow turns one page with its sound.
    EXPECT_TRUE(shows(3400, kMiddleTab, ingame("top menu/topmenu_goals")));
    EXPECT_GT(soundAfter(3330, "menu_swipe.OGG"), 0);
    EXPECT_LT(soundAfter(3330, "menu_swipe.OGG"), 3430);
    EXPECT_GT(soundAfter(3430, "menu_swipe.OGG"), 0);
    // The statistics page, the first: no arrow left of its tab, one right of it, and its weekly best button.
    EXPECT_TRUE(shows(3550, kMiddleTab, ingame("top menu/topmenu_stats")));
    EXPECT_FALSE(shows(3550, kLeftArrow, ingame("top menu/topmenu_left")));
    EXPECT_TRUE(shows(3550, kRightArrow, ingame("top menu/topmenu_right")));
    EXPECT_TRUE(shows(3550, Box{455, 725, 615, 790}, ingame("stats menu/weekly_hiscore_btn")));
    // What it lists is what the run stored.
    EXPECT_EQ(storedInt("StatsDIVODUVIV_LIFETIME_NUMGAMES", -1), 1);
    EXPECT_EQ(storedInt("StatsDIVODUVIV_SINGLESESSION_HIGESTSCORE", -1), summary.points);
    EXPECT_EQ(storedInt("StatsDIVODUVIV_LIFETIME_TOTALDIST", -1), summary.metres);
    EXPECT_EQ(summary.scene, "game");
}

TEST_F(Playthrough, TheGetStarsPagePaysALikeAFollowAndAStarPackOnceEach) {
    seedPlayer(0);
    ASSERT_TRUE(playWithJava("get-stars-page.txt", 4100, 50, "--sounds " + dir.file("sounds.txt"))) << err;
    const Box like{470, 290, 560, 345}, follow{470, 497, 560, 552};
    EXPECT_TRUE(shows(3400, kMiddleTab, ingame("top menu/topmenu_getstars")));
    EXPECT_TRUE(shows(3400, like, ingame("get stars menu/btn_get")));
    EXPECT_TRUE(shows(3400, follow, ingame("get stars menu/btn_get")));
    // Each opens its page in the browser; the game goes away and comes back, and pays.
    const std::vector<std::string> calls = javaCalls();
    const size_t opened = lineOf(calls, "invokeBrowser(https://social.example.org/tovik)");
    const size_t followed = lineOf(calls, "invokeBrowser(https://microblog.example.org/tovik)");
    EXPECT_LT(opened, lineOf(calls, "ntfAppEnterBackground()"));
    EXPECT_LT(followed, calls.size());
    EXPECT_EQ(count(calls, "ntfAppEnterForeground()"), 2);
    EXPECT_TRUE(shows(3550, like, ingame("shop menu/btn_upgrade_complete")));
    EXPECT_TRUE(shows(3550, follow, ingame("get stars menu/btn_get")));
    EXPECT_TRUE(shows(3700, follow, ingame("shop menu/btn_upgrade_complete")));
    const long paid = soundAfter(3440, "menu_powerup_on.OGG");
    EXPECT_GE(paid, 3500);
    EXPECT_LT(paid, 3600);
    EXPECT_TRUE(storedBool("FaceBookControllerLiked", false));
    EXPECT_TRUE(storedBool("FaceBookControllerLiked_twitter", false));
    const int runStars = storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1);
    // The pack of 1,500 stars under them: the store's wait screen until it answers, then the stars.
    const Box buy{470, 605, 560, 665};
    EXPECT_TRUE(shows(3850, buy, ingame("get stars menu/btn_buy")));
    EXPECT_TRUE(shows(3950, Box{260, 420, 380, 540}, ingame("top menu/loading_circle")));
    EXPECT_EQ(count(calls, "invokeBuy(stars_2500)"), 1);
    EXPECT_LT(lineOf(calls, "invokeBuy(stars_2500)"), lineOf(calls, "answer nativeBuyItem(stars_2500)"));
    EXPECT_FALSE(shows(4050, Box{260, 420, 380, 540}, ingame("top menu/loading_circle")));
    EXPECT_EQ(storedInt(kStarsKey, -1), runStars + 500 + 500 + 1500);
}

} // namespace
