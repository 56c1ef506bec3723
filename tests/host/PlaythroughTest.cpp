#include "tests/host/Playthrough.h"

#include <algorithm>
#include <cstdio>

// Whole playthroughs of the real program: each checks what a player would see and what stays stored.
namespace {

struct Colour {
    int r, g, b;
};

// The screenshot's pixel is the colour within a few units, as read-back blends.
::testing::AssertionResult looksLike(const Playthrough::Pixel& p, Colour c) {
    if (!p.shot) return ::testing::AssertionFailure() << "no screenshot";
    if (std::abs(p.r - c.r) <= 6 && std::abs(p.g - c.g) <= 6 && std::abs(p.b - c.b) <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel is " << p.r << "," << p.g << "," << p.b;
}

const Colour kPublisher{24, 36, 96};
const Colour kStartScreenSun{255, 225, 90};
const Colour kQuitDialog{236, 227, 196};
const Colour kWater{38, 110, 200};
const Colour kStartScreenBackdrop{104, 157, 220}; // the sky, left of the bowl
const Colour kTiltPrompt{255, 220, 60}; // the tilt picture's left arrow
const Colour kContinueRibbon{120, 190, 125};
const Colour kScorePageTab{107, 184, 203};
const Colour kGoalsTab{121, 93, 70};
const Colour kPostSuccess{100, 176, 119};
const Colour kCalendarTab{201, 204, 188};
const Colour kDayPlayButton{169, 85, 106};
const Colour kDayStartButton{86, 96, 128};
const Colour kDayBoosters{208, 196, 114};
const Colour kRunBanner{196, 87, 208};

// The pause page's play button, bright over the darkened river left of the goals.
::testing::AssertionResult showsThePausePage(const Playthrough::Pixel& play, const Playthrough::Pixel& river) {
    if (play.shot && river.shot && play.r > 150 && play.r > play.b + 50 && river.r + river.g + river.b < 200)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "button " << play.r << "," << play.g << "," << play.b << " river "
                                         << river.r << "," << river.g << "," << river.b;
}

TEST_F(Playthrough, AFirstLaunchGoesThroughTheSplashAndTheStartScreenIntoTheTutorialRiver) {
    ASSERT_TRUE(playWithJava("first-launch.txt", 900, 60)) << err;
    EXPECT_EQ(summary.scene, "game");
    EXPECT_EQ(summary.frames, 900);
    EXPECT_EQ(summary.stars, 0);
    EXPECT_TRUE(looksLike(pixel(60, 320, 200), kPublisher));
    EXPECT_TRUE(looksLike(pixel(420, 320, 200), kStartScreenSun));
    EXPECT_TRUE(looksLike(pixel(660, 220, 400), kWater));
    EXPECT_TRUE(looksLike(pixel(900, 200, 170), kTiltPrompt));
    // The tutorial is not over yet: it stays on for the next launch.
    EXPECT_TRUE(storedBool("GameSettingsTutorialEnabled", true));
    const std::vector<std::string> calls = javaCalls();
    const std::vector<std::string> launch(calls.begin(), calls.begin() + std::min<size_t>(calls.size(), 4));
    EXPECT_EQ(launch, (std::vector<std::string>{"showFeedView()", "morbankNtfStars(0)", "morbankNtfLaunch()",
                                                "hideFeedView()"}));
    // Every call out found the activity, and the VM's checks found nothing wrong in the bridge.
    EXPECT_EQ(errorLines("No Java VM present"), 0);
    EXPECT_EQ(errorLines("WARNING in native method"), 0) << err;
    EXPECT_EQ(out.find("WARNING in native method"), std::string::npos) << out; // the VM's own output
    EXPECT_EQ(errorLines("Failed to"), 0);
}

TEST_F(Playthrough, TheTutorialPlayedToItsEndLeadsIntoTheRealGameAndStaysDone) {
    ASSERT_TRUE(play("", 6000, 6000)) << err;
    EXPECT_NE(out.find(" time to run the real game "), std::string::npos);
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 0); // the tutorial's river counts none
    EXPECT_FALSE(storedBool("GameSettingsTutorialEnabled", true));
    // The next launch swims the real river at once: no tilt prompt, and metres counted.
    ASSERT_TRUE(play("first-launch.txt", 900, 900)) << err;
    EXPECT_FALSE(looksLike(pixel(900, 200, 170), kTiltPrompt));
    EXPECT_GT(summary.metres, 0);
}

TEST_F(Playthrough, TheBackKeyOpensTheQuitDialogPausesTheRunAndQuitsOnYes) {
    seedPlayer(0);
    ASSERT_TRUE(playWithJava("back-key.txt", 1050, 10)) << err;
    EXPECT_EQ(summary.scene, "game");
    // The yes of the quit dialog, lifted at frame 1004, ends the program.
    EXPECT_EQ(summary.frames, 1005);
    EXPECT_EQ(errorLines("request_quit_app"), 1);
    EXPECT_TRUE(looksLike(pixel(470, 320, 460), kQuitDialog)); // the start screen's quit dialog, below its question
    EXPECT_TRUE(looksLike(pixel(510, 50, 300), kStartScreenBackdrop)); // and closed again
    EXPECT_TRUE(showsThePausePage(pixel(850, 320, 875), pixel(850, 40, 500)));
    EXPECT_TRUE(looksLike(pixel(890, 320, 460), kQuitDialog)); // the pause's quit dialog
    EXPECT_TRUE(showsThePausePage(pixel(950, 320, 875), pixel(950, 40, 500))); // closed again
    EXPECT_EQ(errorLines("mState == GAME : go pause"), 1);
}

TEST_F(Playthrough, BackgroundInARunPausesItAndLosesNothing) {
    seedPlayer(0);
    // The same run, stopped where the other one goes to the background.
    ASSERT_TRUE(play("background-mid-run.txt", 900, 900)) << err;
    const Summary before = summary;
    ASSERT_GT(before.metres, 0);
    ASSERT_TRUE(playWithJava("background-mid-run.txt", 1100, 1100)) << err;
    EXPECT_EQ(summary.scene, "game");
    EXPECT_EQ(summary.metres, before.metres); // paused since it went away
    EXPECT_EQ(summary.stars, before.stars);
    EXPECT_EQ(summary.points, before.points);
    EXPECT_TRUE(showsThePausePage(pixel(1100, 320, 875), pixel(1100, 40, 500)));
    const std::vector<std::string> calls = javaCalls();
    const size_t away = lineOf(calls, "ntfAppEnterBackground()");
    const size_t stop = lineOf(calls, "answer nativeNtfStop()");
    const size_t back = lineOf(calls, "ntfAppEnterForeground()");
    const size_t reactivated = lineOf(calls, "ntfGameReactivatedAfterPause()");
    EXPECT_LT(away, stop);
    EXPECT_LT(stop, back);
    EXPECT_LT(back, reactivated);
    EXPECT_LT(reactivated, calls.size());
    EXPECT_EQ(storedInt(kStarsKey, -1), 0);
}

TEST_F(Playthrough, AContinueBoughtWithStarsRevivesTheFishWhereItDied) {
    seedPlayer(1000);
    ASSERT_TRUE(play("continue-with-stars.txt", 3000, 1000)) << err;
    EXPECT_EQ(summary.scene, "game");
    // It died near 85 metres and swims on from there instead of starting again.
    EXPECT_GT(summary.metres, 85);
    EXPECT_EQ(storedInt(kStarsKey, -1), 1000 - 800); // paid once
    EXPECT_TRUE(looksLike(pixel(3000, 320, 200), kWater) || looksLike(pixel(3000, 100, 500), kWater));
}

// Going away while the continue offer is open leaves the offer in charge: no pause page comes over it, and
// it counts on from where it stood once the activity is back.
TEST_F(Playthrough, AContinueBoughtAfterTheActivityWasAwayRevivesTheFish) {
    seedPlayer(1000);
    ASSERT_TRUE(play("continue-after-background.txt", 3100, 20)) << err;
    EXPECT_TRUE(looksLike(pixel(2740, 140, 385), kContinueRibbon));
    EXPECT_FALSE(showsThePausePage(pixel(2740, 320, 875), pixel(2740, 40, 500)));
    EXPECT_EQ(errorLines("activate pause menu"), 0);
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 85);
    EXPECT_EQ(storedInt(kStarsKey, -1), 1000 - 800);
    EXPECT_TRUE(looksLike(pixel(3100, 320, 200), kWater) || looksLike(pixel(3100, 100, 500), kWater));
}

TEST_F(Playthrough, AContinueDeclinedAfterTheActivityWasAwayLeadsToTheScorePage) {
    seedPlayer(0);
    ASSERT_TRUE(play("decline-after-background.txt", 2900, 20)) << err;
    EXPECT_TRUE(looksLike(pixel(2740, 140, 385), kContinueRibbon));
    // Long before the offer's own seconds would have run out.
    EXPECT_TRUE(looksLike(pixel(2900, 320, 85), kScorePageTab));
    EXPECT_EQ(summary.scene, "game");
    EXPECT_EQ(storedInt("StatsDIVODUVIV_LIFETIME_NUMGAMES", -1), 1);
    EXPECT_EQ(storedInt(kStarsKey, -1), storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1));
}

TEST_F(Playthrough, AStarPackIsCreditedOnceOnlyWhenTheStoreSaysBought) {
    seedPlayer(0);
    // Stopped while the store has the first purchase and has not answered: nothing is credited yet.
    ASSERT_TRUE(playWithJava("star-pack.txt", 2690, 1000)) << err;
    EXPECT_EQ(count(javaCalls(), "invokeBuy(stars_2500)"), 1);
    EXPECT_EQ(storedInt(kStarsKey, -1), 0);
    std::remove(dir.file("calls.txt").c_str());
    seedPlayer(0);
    ASSERT_TRUE(playWithJava("star-pack.txt", 3000, 1000)) << err;
    EXPECT_EQ(summary.scene, "game"); // the bought pack paid for the continue
    // 2500 stars of the pack, 800 of them spent on the continue; failed, cancelled and unasked answers add none.
    EXPECT_EQ(storedInt(kStarsKey, -1), 2500 - 800);
    const std::vector<std::string> calls = javaCalls();
    EXPECT_EQ(count(calls, "showNativeMessageBox(You need 800 more Stars"), 3);
    EXPECT_EQ(count(calls, "invokeBuy(stars_2500)"), 3);
    // The first answer came before any purchase, the last two after the one that was credited.
    EXPECT_EQ(count(calls, "answer nativeBuyItem(stars_2500)"), 3);
    EXPECT_EQ(errorLines("OnBuy refused for \"stars_2500\""), 2);
    EXPECT_EQ(errorLines("OnBuy refused for \"stars_10000\""), 1);
    EXPECT_EQ(errorLines("refused"), 3);
}

TEST_F(Playthrough, AnObstacleEndsTheRunAndTheScorePageCountsItAfterTheContinueRunsOut) {
    seedPlayer(0);
    ASSERT_TRUE(playWithJava("death-declined.txt", 3130, 25)) << err;
    EXPECT_EQ(summary.scene, "game");
    EXPECT_FALSE(looksLike(pixel(2550, 140, 385), kContinueRibbon)); // still swimming
    EXPECT_TRUE(looksLike(pixel(2650, 140, 385), kContinueRibbon));
    EXPECT_TRUE(looksLike(pixel(3000, 320, 85), kScorePageTab));
    // The big number counts the points up.
    EXPECT_GT(differingPixels(2975, 3050, 100, 90, 540, 250), 0);
    EXPECT_TRUE(looksLike(pixel(3125, 320, 460), kQuitDialog)); // the back key on the score page
    // The run's records, and its stars added to the balance.
    EXPECT_EQ(storedInt("StatsDIVODUVIV_SINGLESESSION_HIGESTSCORE", -1), summary.points);
    EXPECT_EQ(storedInt("StatsDIVODUVIV_SINGLESESSION_LONGESTCHASE", -1), summary.metres);
    EXPECT_EQ(storedInt("StatsDIVODUVIV_LIFETIME_NUMGAMES", -1), 1);
    const int runStars = storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1);
    EXPECT_GT(runStars, 0);
    EXPECT_EQ(storedInt(kStarsKey, -1), runStars);
    EXPECT_GT(summary.points, 0);
    EXPECT_EQ(count(javaCalls(), "invokeScore(" + std::to_string(summary.points) + ")"), 1);
}

TEST_F(Playthrough, AGoalDoneInTheRunIsExchangedOnTheGoalsPageAndItsMedalStored) {
    seedPlayer(0);
    ASSERT_TRUE(playWithJava("goal-done-in-a-run.txt", 3700, 10)) << err;
    // The goals page after the continue offer: the ten jumps' goal, done, leaves the middle slot and a new
    // one takes its place, while the first slot's goal stays.
    const long goals = firstShot(2600, 3700, 320, 85, [](const Pixel& p) { return bool(looksLike(p, kGoalsTab)); });
    ASSERT_GT(goals, 0) << "no goals page"; // under its caption
    EXPECT_GT(differingPixels(goals, goals + 30, 100, 370, 600, 540), 1000); // the middle slot
    EXPECT_GT(differingPixels(goals + 30, goals + 60, 100, 370, 600, 540), 1000);
    EXPECT_EQ(differingPixels(goals, goals + 30, 100, 150, 560, 320), 0); // the first slot
    // Its medal flew into the rank panel on the score page, and both stay.
    EXPECT_TRUE(looksLike(pixel(goals + 120, 320, 85), kScorePageTab));
    EXPECT_TRUE(storedBool("MissionControllerMISSIONKEY_60", false));
    EXPECT_EQ(storedInt("CheckpointControllerDIVODUVIV_STARS", -1), 1);
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.points, 0);
}

TEST_F(Playthrough, APostAndATweetOfTheScoreEarnStarsOnceEachWhenTheActivitySaysDone) {
    seedPlayer(0);
    ASSERT_TRUE(playWithJava("score-posts.txt", 3560, 30)) << err;
    const std::vector<std::string> calls = javaCalls();
    EXPECT_EQ(count(calls, "postOnTwitter("), 1);
    EXPECT_EQ(count(calls, "postOnFacebook("), 1);
    EXPECT_EQ(count(calls, "answer nativeFacebookSucces()"), 2);
    EXPECT_TRUE(looksLike(pixel(3330, 314, 236), kPostSuccess)); // the message after the tweet
    // 100 stars for each post asked for and done; the last answer found none pending.
    EXPECT_EQ(storedInt(kStarsKey, -1), storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1) + 200);
}

TEST_F(Playthrough, AdventDayOneIsChosenFromTheCalendarAndPlayed) {
    seedPlayer(0);
    ASSERT_TRUE(play("advent-day-one.txt", 3800, 25)) << err;
    EXPECT_TRUE(looksLike(pixel(3100, 320, 85), kScorePageTab));
    EXPECT_TRUE(looksLike(pixel(3450, 320, 85), kCalendarTab)); // under the tab's caption
    EXPECT_TRUE(looksLike(pixel(3450, 513, 380), kDayPlayButton)); // day 1's row, under its caption
    EXPECT_TRUE(looksLike(pixel(3600, 180, 940), kDayStartButton)); // day 1's page
    EXPECT_TRUE(looksLike(pixel(3600, 100, 530), kDayBoosters));
    // The day's own run from the river's start, its title banner over the river as the run begins.
    const long banner = firstShot(3625, 3800, 300, 230, [](const Pixel& p) { return bool(looksLike(p, kRunBanner)); });
    ASSERT_GT(banner, 0) << "no title banner";
    EXPECT_TRUE(looksLike(pixel(banner, 200, 300), kWater));
    EXPECT_TRUE(looksLike(pixel(3800, 220, 400), kWater) || looksLike(pixel(3800, 100, 100), kWater));
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 0);
    EXPECT_LT(summary.metres, 40);
}

TEST_F(Playthrough, AnUpgradeBoughtInTheShopIsPaidOnceAndLengthensThePowerUpInTheNextRun) {
    seedPlayer(1000);
    seedInt("InventoryDIVODUVIV_INVENTORYSIT_17", 1); // the smashing power-up at its first level
    ASSERT_TRUE(play("shop-upgrade.txt", 4700, 50, "--sounds " + dir.file("sounds.txt"))) << err;
    // Its second level's cell lights up once bought.
    EXPECT_GT(differingPixels(3250, 3300, 280, 510, 345, 545), 0);
    EXPECT_EQ(storedInt(kStarsKey, -1), 1000 + storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1) - 1000);
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_17", -1), 2);
    // In the next run the power-up, picked up with its sound, lasts its second level's 900 frames (600 at
    // the first), then ends with its own.
    const long picked = soundAfter(3320, "use_superstar.OGG");
    ASSERT_GT(picked, 0);
    EXPECT_NEAR(soundAfter(picked, "powerup_boost.OGG") - picked, 900, 5);
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 0);
}

TEST_F(Playthrough, TheOfferWallGrantsStarsThroughTheActivity) {
    ASSERT_TRUE(playWithJava("offer-wall.txt", 120, 120)) << err;
    EXPECT_EQ(storedInt(kStarsKey, -1), 40);
    EXPECT_EQ(count(javaCalls(), "answer nativeNtfStarsEarndFromOfferWall("), 4);
}

TEST_F(Playthrough, AScriptWithAnswersNeedsTheJavaVM) {
    EXPECT_FALSE(play("offer-wall.txt", 120, 120));
    EXPECT_EQ(errorLines("run it with --jvm"), 1) << err;
    EXPECT_EQ(summary.frames, -1);
}

} // namespace
