#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"

namespace {

const char kGames[] = "StatsDIVODUVIV_LIFETIME_NUMGAMES";
const char kBest[] = "StatsDIVODUVIV_SINGLESESSION_HIGESTSCORE";

// A first launch: the player waits out the splash and swipes the start screen up.
TEST(AutoplayTest, StartsARunFromTheStartScreen) {
    TempDir dir;
    const Launch run = launch("--data " + dir.file("data") + " --frames 900 --no-draw --autoplay");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
}

// A first launch played by itself: the tutorial's jumps, dives and tilts end in the real game, which then
// counts its metres.
TEST(AutoplayTest, PlaysThroughTheTutorialIntoTheRealGame) {
    TempDir dir;
    const Launch run = launch("--data " + dir.file("data") + " --frames 6000 --no-draw --autoplay");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(" time to run the real game "), std::string::npos);
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    EXPECT_GT(summaryValue(run.out, "metres"), 0) << run.out;
}

// After the tutorial: runs end at an obstacle, the continue offer is let go, and the play button starts
// the next run, all by touches, tilt and the back key.
TEST(AutoplayTest, PlaysRunAfterRunThroughTheGameOverPages) {
    TempDir dir;
    const std::string data = dir.file("data");
    storeTutorialDone(data);
    const Launch run = launch("--data " + data + " --frames 20000 --no-draw --autoplay");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    const auto stored = storedInts(data, {kGames, kBest});
    EXPECT_GE(stored.at(kGames), 2);
    EXPECT_GT(stored.at(kBest), 0);
}

// Every third game over the player takes the score page's main-menu button, opens and closes the options on
// the start screen and swipes into a new game scene: each scene left for the start screen is torn down.
TEST(AutoplayTest, GoesBackToTheStartScreenEveryThirdGameOver) {
    TempDir dir;
    const std::string data = dir.file("data");
    storeTutorialDone(data);
    // A self-played game with its pages and menus takes some 3,000 to 12,000 frames: three visits take nine game
    // overs.
    // On the test river the player may swim on for a whole play without a death; the shipped one's pace kills.
    const Launch run = launch("--data " + data + " --frames 90000 --no-draw --autoplay", kShippedRiver);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string played = run.out.substr(0, run.out.find("tovik-desktop: frames="));
    long leftForTheStartScreen = 0;
    for (size_t at = played.find(" ~Scene_game "); at != std::string::npos; at = played.find(" ~Scene_game ", at + 1))
        ++leftForTheStartScreen;
    EXPECT_GE(leftForTheStartScreen, 3) << run.out;
    EXPECT_EQ(run.err.find("tex was not found"), std::string::npos);
    const long games = storedInts(data, {kGames}).at(kGames);
    EXPECT_GE(games, 3 * leftForTheStartScreen);
    EXPECT_LT(games, 3 * leftForTheStartScreen + 3);
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
}

// From the stored player with stars to spend: now and then between runs the player turns the score page to the
// advent calendar and plays the day it offers, and to the shop, whose badge says the stars pay for an upgrade,
// and buys one.
TEST(AutoplayTest, BetweenRunsPlaysTheAdventDayAndBuysAnUpgrade) {
    TempDir dir;
    const std::string data = dir.file("data");
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(TOVIK_FIXTURES_DIR "/host/advent/store.db", data + "/store.db");
    const char stars[] = "IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER";
    const int before = storedInts(data, {stars}).at(stars);
    const Launch run = launch("--data " + data + " --frames 20000 --no-draw --autoplay");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(" ACTIVE BOOSTERS "), std::string::npos) << "no advent day played";
    const char upgraded[] = "InventoryDIVODUVIV_INVENTORYSIT_10";
    EXPECT_GE(storedInts(data, {upgraded}).at(upgraded), 1) << "no upgrade bought";
    EXPECT_LT(storedInts(data, {stars}).at(stars), before);
}

} // namespace
