#include "tests/host/Playthrough.h"

// Playthroughs of the chaser's canoe and of a bridge smashed with the power-up: what a player sees and hears.
namespace {

// Colours of the river's sprites as the stand-in art draws them.
const Rgb kCanoeHull{150, 95, 45};
const Rgb kChaserSleeve{200, 60, 70};
const Rgb kFishBelly{255, 205, 130};
const Rgb kGlove{210, 30, 40};
const Rgb kPointsPopUp{245, 224, 15};
const Rgb kContinueRibbon{120, 190, 125};

const Box kBehindTheFish{230, 700, 410, 960};
const Box kAheadOfTheFish{240, 380, 400, 560};
const Box kTheFish{240, 560, 420, 900};
const Box kPopUps{0, 150, 320, 800};
const Box kScreen{0, 0, 640, 960};
const Box kRibbon{100, 360, 180, 400};

TEST_F(Playthrough, TheChasersNetCatchesTheFishAndAContinueBoughtWithStarsLetsItSwimOn) {
    seedPlayer(100000);
    ASSERT_TRUE(play("chaser-net-continue.txt", 4150, 10, "--sounds " + dir.file("sounds.txt"))) << err;
    // She paddles up behind the fish and raises her net over it, with the dive prompt ahead of the fish.
    const long rowing = soundAfter(408, "pelinora_row.OGG");
    ASSERT_GT(rowing, 0);
    const long swing = soundAfter(rowing, "canoe_swipe.OGG");
    ASSERT_GT(swing, 0);
    const long raised = swing - 10 - swing % 10;
    EXPECT_EQ(firstShowing(raised, raised, kBehindTheFish, kCanoeHull, 8, 200), raised);
    EXPECT_EQ(firstShowing(raised, raised, kBehindTheFish, kChaserSleeve, 8, 50), raised);
    const Rgb prompt = spriteColour("GuiAtlas_ingame", "tutorial/arrow", 0.2f, 0.2f);
    EXPECT_EQ(firstShowing(raised, raised, kAheadOfTheFish, prompt, 8, 500), raised);
    // The net comes down a swing later and holds the fish; the offer follows its drag.
    const long caught = soundAfter(swing, "collide_piranha.OGG");
    EXPECT_NEAR(caught - swing, 22, 2);
    const long offer = firstShowing(caught, caught + 200, kRibbon, kContinueRibbon, 6, 100);
    ASSERT_GT(offer, 0) << "no continue offer";
    EXPECT_GT(offer - caught, 50);
    EXPECT_EQ(storedInt(kStarsKey, -1), 100000 - 800); // paid from the balance, the run not over yet
    // Revived after the resume countdown: it looks back at her with spite and swims in its lane again.
    const long resumed = 3704 + 188;
    const long spite = soundAfter(3704, "tovik_smug.OGG");
    EXPECT_GT(spite, resumed);
    EXPECT_LT(spite, resumed + 100);
    const long shown = firstShowing(resumed, resumed + 200, kTheFish, kFishBelly, 8, 100);
    ASSERT_GT(shown, 0) << "no fish after the countdown";
    EXPECT_EQ(firstShowing(4150, 4150, kTheFish, kFishBelly, 8, 100), 4150);
    // The run goes on: the river keeps flowing and no game over comes.
    EXPECT_GT(differingPixels(4100, 4150, 0, 100, 640, 860), 50000);
    EXPECT_EQ(soundAfter(caught, "score_count.OGG"), -1);
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 0);
}

TEST_F(Playthrough, TheSmashingPowerUpBreaksUpABridgeTheFishJumpsIntoAndTheRunGoesOn) {
    seedPlayer(0);
    seedInt("InventoryDIVODUVIV_INVENTORYSIT_17", 1);
    ASSERT_TRUE(play("destructive-through-bridge.txt", 1200, 5, "--sounds " + dir.file("sounds.txt"))) << err;
    // Taken with its sound, the glove shows on the fish's nose.
    const long taken = soundAfter(700, "use_superstar.OGG");
    ASSERT_GT(taken, 0);
    EXPECT_GT(firstShowing(taken, taken + 20, kTheFish, kGlove, 6, 200), 0);
    // Into the bridge: no points before the jump, then its points pop up and its wood flies off.
    const long jump = soundAfter(taken, "tovik_jump.OGG");
    ASSERT_GT(jump, 0);
    EXPECT_EQ(firstShowing(jump - 30, jump, kPopUps, kPointsPopUp, 6, 50), -1);
    EXPECT_GT(firstShowing(jump, jump + 45, kPopUps, kPointsPopUp, 6, 50), 0);
    const Rgb debris = imageColour("particle_collide_wood_HD.png", 32, 32);
    EXPECT_GT(firstShowing(jump, jump + 45, kScreen, debris, 24, 100), 0);
    // No death: the fish lands with its splash and swims on with the glove.
    EXPECT_EQ(soundAfter(jump, "collide_rock.OGG"), -1);
    EXPECT_GT(soundAfter(jump + 10, "tovik_splash.OGG"), 0);
    EXPECT_EQ(firstShowing(1200, 1200, kTheFish, kFishBelly, 8, 100), 1200);
    EXPECT_EQ(firstShowing(1200, 1200, kTheFish, kGlove, 6, 200), 1200);
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 0);
}

} // namespace
