#include "tests/host/Playthrough.h"

// Playthroughs of what a run holds beyond swimming: what a player sees and hears of it.
namespace {

TEST_F(Playthrough, AHeadStartBoughtOnTheScorePageKicksTheFishFarUpTheNextRiver) {
    seedPlayer(100000);
    ASSERT_TRUE(play("head-start.txt", 4100, 50, "--sounds " + dir.file("sounds.txt"))) << err;
    // Lit as chosen, and paid once.
    const Rgb chosen = spriteColour("GuiAtlas_ingame", "score menu/btn_headstart_state2");
    EXPECT_TRUE(shows(3350, Box{10, 900, 190, 950}, chosen));
    EXPECT_GT(soundAfter(3330, "menu_powerup_on.OGG"), 0);
    EXPECT_EQ(storedInt(kStarsKey, -1), 100000 + storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1) - 800);
    // The kick soon after play, the splash of the fish's return a flight later.
    const long kick = soundAfter(3402, "collide_wood.OGG");
    ASSERT_GT(kick, 0);
    EXPECT_LT(kick, 3402 + 200);
    const long back = soundAfter(kick, "tovik_splash.OGG");
    ASSERT_GT(back, 0);
    EXPECT_GT(back - kick, 200);
    // Far beyond what the fish swims in the time.
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 300);
}

} // namespace
