#include "tests/host/Playthrough.h"

#include <string>

// Playthroughs of the river the game ships, whose design is free to change: they check what holds on any
// river a player can play, never where or when the river brings something.
namespace {

const Rgb kWater{38, 110, 200};
const Rgb kContinueRibbon{120, 190, 125};
const Rgb kScorePageTab{107, 184, 203};
const Box kRiver{0, 200, 640, 760};
const Box kRibbon{100, 360, 180, 400};
const Box kScoreTab{300, 70, 340, 100};

class ShippedRiverPlaythrough : public Playthrough {
protected:
    ShippedRiverPlaythrough() { assets = kShippedRiver; }
};

// A fish that is never steered meets what the river brings and dies there; the continue offer runs out by
// itself and the score page counts the run, whose records stay and whose score reaches the leaderboard.
TEST_F(ShippedRiverPlaythrough, ARunNeverSteeredStartsEndsAndIsScored) {
    seedPlayer(0);
    // Time enough for an unsteered fish to meet the river's deadly things, and for the offer to run out.
    const long frames = 5000, every = 50;
    ASSERT_TRUE(playWithJava("first-launch.txt", frames, every)) << err;
    const long swimming = firstShowing(450, frames, kRiver, kWater);
    ASSERT_GT(swimming, 0) << "no river after the swipe";
    const long offer = firstShowing(swimming, frames, kRibbon, kContinueRibbon, 6, 100);
    ASSERT_GT(offer, 0) << "the fish, never steered, swam on for " << frames << " frames";
    EXPECT_GT(firstShowing(offer, frames, kScoreTab, kScorePageTab), 0) << "no score page";
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 0);
    EXPECT_GT(summary.points, 0);
    EXPECT_EQ(storedInt("StatsDIVODUVIV_LIFETIME_NUMGAMES", -1), 1);
    EXPECT_EQ(storedInt("StatsDIVODUVIV_SINGLESESSION_HIGESTSCORE", -1), summary.points);
    EXPECT_EQ(storedInt("StatsDIVODUVIV_SINGLESESSION_LONGESTCHASE", -1), summary.metres);
    EXPECT_EQ(storedInt(kStarsKey, -1), storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", 0));
    EXPECT_EQ(count(javaCalls(), "invokeScore(" + std::to_string(summary.points) + ")"), 1);
}

} // namespace
