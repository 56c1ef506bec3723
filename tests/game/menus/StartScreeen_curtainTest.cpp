/*
 * Checks the start screen's hanging board: where its buttons stand, how its toggles and the game
 * settings follow each other, and what its service and credits buttons do when clicked. Most tests
 * build a curtain on the stack, click its buttons through the fixture and read the result from the
 * settings, the sprites or the modal controller. GameSettings is one shared object, so tests that
 * switch a toggle's setting off switch it on again at their end.
 */
#include <gtest/gtest.h>

#include "game/core/GameSettings.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StartScreeen_curtain.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/menus/StartScreenFixture.h"

namespace {

using ToggleButton = StartScreeen_curtain::ToggleButton;

// The HD screen of the design, where the best fit is 1.
class StartScreeen_curtainTest : public StartScreenFixture {
protected:
    // The drawing fields are set before the base SetUp runs, so that it finds them in place; the
    // menu controller is asked for only after it.
    void SetUp() override {
        drawing = true;
        drawWidth = 640;
        drawHeight = 960;
        StartScreenFixture::SetUp();
        MenuController_startScreen::I();
    }
};

// Counts the changes of a setting.
struct Writes {
    int count = 0;
    void Changed(GameSettings*) { ++count; }
};

TEST_F(StartScreeen_curtainTest, TheBoardHangsFromTheTopAndItsButtonsFillTheGrid) {
    // The sizes and positions below are plain screen points only at a scale of 1, so any other
    // scale stops the test here.
    ASSERT_FLOAT_EQ(FitToScreenController::I()->getScaleToFitBestFit(), 1.f);
    StartScreeen_curtain c(MenuItem::MENU_NONE);
    // The board's sprite is 640 x 560: stretched to 644 high, its width already the screen's.
    GUIControl* board = c.getContainer();
    EXPECT_EQ(board->Size.Get(), Vector2(640, 644));
    // The pivot is the middle of the top edge and y grows upwards, so (320, 960) hangs the board
    // from the top centre of the screen.
    EXPECT_EQ(board->Pivot.Get(), Vector2(0.5f, 1));
    EXPECT_EQ(board->Position.Get(), Vector2(320, 960));
    EXPECT_FLOAT_EQ(c.getHeight(), 644);
    // a = (279, 84), d = (299, -89); e = (320 - 299, 644 - 644 / 8 - 42 - 560 / 10) = (21, 465.5).
    const struct {
        GUIControl* button;
        const char* sprite;
        // Lower left corners, e plus multiples of d: the second column is 21 + 299 = 320, the
        // second row 465.5 - 89 = 376.5. Two cells stand off the grid: credits at 1.05 columns, 21
        // + 313.95 = 334.95, and voice at 0.4 columns and 2.7 rows, 21 + 119.6 = 140.6 and 465.5 -
        // 240.3 = 225.2.
        float x, y;
    } cells[] = {
        {c.getLeaderboardsButton(), "Start menu/btn_leaderboards", 21, 465.5f},
        {c.getAchievementsButton(), "Start menu/btn_achievements", 320, 465.5f},
        {c.getSoundsToggle(), "Start menu/btn_FX", 21, 376.5f},
        {c.getMusicToggle(), "Start menu/btn_music", 320, 376.5f},
        {c.getTutorialToggle(), "Start menu/btn_tutoriel", 21, 287.5f},
        {c.getCreditsButton(), "Start menu/btn_credits", 334.95f, 287.5f},
        {c.getVoiceToggle(), "Start menu/btn_pelinora_on", 140.6f, 225.2f},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.sprite);
        ASSERT_NE(cell.button, nullptr);
        EXPECT_EQ(cell.button->Parent.Get(), board);
        EXPECT_NEAR(cell.button->Position.Get().x, cell.x, 1e-3f);
        EXPECT_NEAR(cell.button->Position.Get().y, cell.y, 1e-3f);
        // With steps of 299 and 89, this size leaves gaps of 20 between the columns and 5 between
        // the rows.
        EXPECT_EQ(cell.button->Size.Get(), Vector2(279, 84));
        EXPECT_EQ(cell.button->Pivot.Get(), Vector2(0, 0));
        // Every setting starts on, so each toggle shows its on picture.
        EXPECT_EQ(cell.button->TextureBox.Get(), GUISkin::Skin()->Rect(cell.sprite));
    }
}

TEST_F(StartScreeen_curtainTest, WithoutServicesThereAreNoLeaderboardOrAchievementButtons) {
    // Set before the curtain is built, since the getters are expected to give null straight after
    // construction.
    GameSettings::Instance()->setLeaderboardsAndAchievementsAvailable(false);
    StartScreeen_curtain c(MenuItem::MENU_NONE);
    EXPECT_EQ(c.getLeaderboardsButton(), nullptr);
    EXPECT_EQ(c.getAchievementsButton(), nullptr);
    // The seven cells less the two service buttons; a child of any other sort on the board would
    // break this count too.
    EXPECT_EQ(c.getContainer()->Children.Count(), 5);
}

TEST_F(StartScreeen_curtainTest, TogglesMirrorTheirSettingsBothWays) {
    GameSettings* settings = GameSettings::Instance();
    StartScreeen_curtain c(MenuItem::MENU_NONE);
    const struct {
        ToggleButton* toggle;
        Property<GameSettings*, bool>* setting;
        const char* off;
        const char* on;
    } toggles[] = {
        {c.getSoundsToggle(), &settings->Sounds, "Start menu/btn_FX_off", "Start menu/btn_FX"},
        {c.getMusicToggle(), &settings->Music, "Start menu/btn_music_off", "Start menu/btn_music"},
        {c.getTutorialToggle(), &settings->Tutorial, "Start menu/btn_tutoriel_off", "Start menu/btn_tutoriel"},
        {c.getVoiceToggle(), &settings->Voice, "Start menu/btn_pelinora_off", "Start menu/btn_pelinora_on"},
    };
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.on);
        Writes writes;
        t.setting->Changed += event_handler(&writes, &Writes::Changed);
        // The counts below start from a setting that is on, so that setting it to false is a real
        // change.
        ASSERT_TRUE(t.setting->Get());
        // Changed elsewhere: the button follows, and nothing is written back.
        t.setting->Set(false);
        EXPECT_FALSE(t.toggle->On.Get());
        EXPECT_EQ(t.toggle->TextureBox.Get(), GUISkin::Skin()->Rect(t.off));
        EXPECT_EQ(writes.count, 1);
        // Two clicks write twice and end where they began.
        click(t.toggle);
        EXPECT_TRUE(t.setting->Get());
        EXPECT_EQ(t.toggle->TextureBox.Get(), GUISkin::Skin()->Rect(t.on));
        click(t.toggle);
        EXPECT_FALSE(t.setting->Get());
        // One write from Set(false) and one from each of the two clicks.
        EXPECT_EQ(writes.count, 3);
        // The handler holds the address of writes, which ends with this pass of the loop, so it
        // must come off first.
        t.setting->Changed -= event_handler(&writes, &Writes::Changed);
        t.setting->Set(true);
    }
}

TEST_F(StartScreeen_curtainTest, AToggleWithoutASettingShowsItsStateAndWritesNothing) {
    // The sprite for off comes first, then the one for on; the null is the setting. Such a toggle
    // starts off, and a click flips its own On.
    ToggleButton toggle("Start menu/btn_FX_off", "Start menu/btn_FX", nullptr, "", "");
    EXPECT_EQ(toggle.TextureBox.Get(), GUISkin::Skin()->Rect("Start menu/btn_FX_off"));
    click(&toggle);
    EXPECT_TRUE(toggle.On.Get());
    EXPECT_EQ(toggle.TextureBox.Get(), GUISkin::Skin()->Rect("Start menu/btn_FX"));
}

TEST_F(StartScreeen_curtainTest, ASettingThatIsOffLeavesTheButtonAsBuiltAndUnhooksOnDestruction) {
    GameSettings* settings = GameSettings::Instance();
    settings->Music = false;
    // Compared as a difference, so handlers that others have on the setting do not matter.
    const int before = settings->Music.Changed.Count();
    {
        // The inner block ends the curtain's life before the handlers are counted again.
        StartScreeen_curtain c(MenuItem::MENU_NONE);
        EXPECT_FALSE(c.getMusicToggle()->On.Get());
        EXPECT_EQ(c.getMusicToggle()->TextureBox.Get(), GUISkin::Skin()->Rect("Start menu/btn_music_off"));
        EXPECT_EQ(settings->Music.Changed.Count(), before + 1);
    }
    EXPECT_EQ(settings->Music.Changed.Count(), before);
    settings->Music = true; // no toggle left to reach
}

TEST_F(StartScreeen_curtainTest, OfflineTheServiceButtonsTellThatAConnectionIsNeeded) {
    StartScreeen_curtain c(MenuItem::MENU_NONE);
    for (GUIControl* button : {static_cast<GUIControl*>(c.getLeaderboardsButton()),
                               static_cast<GUIControl*>(c.getAchievementsButton())}) {
        click(button);
        // The message is looked for only after an update of the controller, not straight after the
        // click.
        ModalViewMessageController::I()->update();
        EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::YOU_NEED_INTERNET);
        // Removes the first button's message, so that the second pass can succeed only through its
        // own click.
        delete ModalViewMessageController::existing();
    }
}

TEST_F(StartScreeen_curtainTest, TheCreditsButtonFiresTheCreditsEventWithTheCurtain) {
    StartScreeen_curtain c(MenuItem::MENU_NONE);
    struct Heard {
        StartScreeen_curtain* sender = nullptr;
        void Credits(StartScreeen_curtain* s) { sender = s; }
    } heard;
    c.CreditsEvent += event_handler(&heard, &Heard::Credits);
    click(c.getCreditsButton());
    // The sender starts as null, so this proves both that the event fired and that it carries the
    // curtain, not the button.
    EXPECT_EQ(heard.sender, &c);
}

} // namespace
