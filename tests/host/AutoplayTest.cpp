#include <gtest/gtest.h>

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
    const Launch run = launch("--data " + data + " --frames 8000 --no-draw --autoplay");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(summaryScene(run.out), "game") << run.out;
    const auto stored = storedInts(data, {kGames, kBest});
    EXPECT_GE(stored.at(kGames), 2);
    EXPECT_GT(stored.at(kBest), 0);
}

} // namespace
