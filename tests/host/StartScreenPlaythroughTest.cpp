#include "tests/host/Playthrough.h"

// Playthroughs that leave the game for the start screen and come back: what a player sees of the score
// page's main-menu button, the options panel, the credits and the next game scene.
namespace {

Rgb start(const std::string& sprite) { return spriteColour("GuiAtlas_start_summer", sprite); }

const Box kMainMenuButton{270, 530, 370, 580};
// The options panel's lowest part when pulled down, its music toggle, and the credits' lines left of the
// bowl.
const Box kCurtainEdge{0, 560, 30, 620};
const Box kMusicToggle{330, 190, 590, 260};
const Box kCredits{0, 560, 140, 640};

TEST_F(Playthrough, TheMainMenuButtonLeadsToTheStartScreenItsOptionsAndCreditsAndIntoTheNextGame) {
    seedPlayer(0);
    ASSERT_TRUE(play("main-menu-and-back.txt", 4450, 50, "--sounds " + dir.file("sounds.txt"))) << err;
    // Greyed with the panel's other buttons while the points count; the first game over's message that the
    // shop is open; then lit, once the page is the player's.
    EXPECT_TRUE(shows(3000, kMainMenuButton, halved(ingame("score menu/btn_main_menu"))));
    EXPECT_TRUE(shows(3000, Box{100, 530, 260, 580}, halved(ingame("score menu/btn_get_stars"))));
    EXPECT_TRUE(shows(3250, Box{545, 865, 635, 955}, ingame("inCommon/btn_close")));
    EXPECT_TRUE(storedBool("MenuScoreDID_SHOW_SHOP_MODAL_MESSAGE", false));
    EXPECT_TRUE(shows(3300, kMainMenuButton, ingame("score menu/btn_main_menu")));
    // The start screen, built anew, its panel closed.
    const Rgb curtain = start("Start menu/options_container");
    EXPECT_TRUE(shows(3500, Box{0, 840, 120, 950}, start("Start menu/btn_options")));
    EXPECT_FALSE(shows(3500, kCurtainEdge, curtain));
    // Pulled down, the music switched off on its toggle and in the store, pushed up again.
    EXPECT_TRUE(shows(3600, kCurtainEdge, curtain));
    EXPECT_TRUE(shows(3600, kMusicToggle, start("Start menu/btn_music")));
    EXPECT_TRUE(shows(3700, kMusicToggle, start("Start menu/btn_music_off")));
    EXPECT_FALSE(storedBool("GameSettingsMusicEnabled", true));
    EXPECT_FALSE(shows(3750, kCurtainEdge, curtain));
    // The credits over the closed panel, gone after the tap.
    EXPECT_FALSE(shows(3950, kCurtainEdge, curtain));
    EXPECT_GT(differingPixels(3750, 3950, kCredits.left, kCredits.top, kCredits.right, kCredits.bottom), 200);
    EXPECT_EQ(differingPixels(3750, 4050, kCredits.left, kCredits.top, kCredits.right, kCredits.bottom), 0);
    // The swipe's sound, and a second game scene that swims a run, without music now.
    EXPECT_GT(soundAfter(4080, "menu_start_swipe.OGG"), 0);
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 0);
    EXPECT_EQ(storedInt("StatsDIVODUVIV_LIFETIME_NUMGAMES", -1), 1);
    EXPECT_EQ(musicAfter(3650), 0);
}

} // namespace
