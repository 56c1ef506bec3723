/*
 * Checks the start menu's option curtain, its credits roll and the way the back key, swipes and
 * clicks act on them. The curtain runs through START_OPEN, OPENING and OPENED, or START_CLOSE,
 * CLOSING and CLOSED: a request sets the start state, the next frame registers a slide, and the
 * slide's end brings the rest state. Most cases therefore show the screen, let the first closing
 * slide settle, and only then act.
 */
#include <gtest/gtest.h>

#include "game/core/GameSettings.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/StartScreeen_curtain.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreenMenu.h"
#include "tests/game/menus/StartScreenFixture.h"

namespace {

class StartScreenMenuTest : public StartScreenFixture {
protected:
    // The slide moves this holder, so its position tells where the curtain is.
    GUIControl* curtainHolder() { return menu()->getCurtain()->getHolder(); }
    // Frames until the curtain comes to rest, at most a second.
    void settle() {
        // Runs no frame if the curtain is already at rest. Reaching the limit is not reported
        // here, so callers check the state themselves.
        for (int i = 0; i < 60 && menu()->getOptionState() != StartScreenMenu::OPT_CLOSED &&
                        menu()->getOptionState() != StartScreenMenu::OPT_OPENED;
             ++i)
            frame();
    }
    bool quitDialogShown() { return AndroidQuitAppDialogController::I()->isShown(); }
};

TEST_F(StartScreenMenuTest, TheFirstUpdateRunsAZeroLengthSlideToClosed) {
    showStartScreen();
    const float h = menu()->getCurtain()->getHeight();
    // Closed means lifted by nine tenths of the curtain's height; open means no offset.
    EXPECT_EQ(menu()->getClosedPosition(), Vector2(0, 0.9f * h));
    EXPECT_EQ(menu()->getOpenPosition(), Vector2(0, 0));
    // The holder already stands at the closed position, so the first slide has no distance to
    // cover, yet it still passes through CLOSING.
    EXPECT_EQ(curtainHolder()->Position.Get(), menu()->getClosedPosition());
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_START_CLOSE);
    frame();
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_CLOSING);
    settle();
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_CLOSED);
    EXPECT_EQ(curtainHolder()->Position.Get(), menu()->getClosedPosition());
}

TEST_F(StartScreenMenuTest, TheOptionsButtonOpensAndClosesAndIsIgnoredWhileTheCurtainMoves) {
    showStartScreen();
    settle();
    MenuController_startScreen::I()->ntf_button_click_option();
    // The click only asks for the slide; it begins with the next frame.
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_START_OPEN);
    frame();
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_OPENING);
    // A click during the slide must neither reverse nor restart it.
    MenuController_startScreen::I()->ntf_button_click_option();
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_OPENING);
    settle();
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_OPENED);
    EXPECT_EQ(curtainHolder()->Position.Get(), menu()->getOpenPosition());
    // The same button now closes, as the direction follows from the state at rest.
    MenuController_startScreen::I()->ntf_button_click_option();
    settle();
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_CLOSED);
    EXPECT_EQ(curtainHolder()->Position.Get(), menu()->getClosedPosition());
}

TEST_F(StartScreenMenuTest, WithoutServicesTheOpenCurtainStaysLiftedByAFifth) {
    // Set before the screen is shown, because the curtain decides on its buttons when it is built.
    GameSettings::Instance()->setLeaderboardsAndAchievementsAvailable(false);
    showStartScreen();
    const float h = menu()->getCurtain()->getHeight();
    // The open offset rises from 0 to 0.2 of the height, so the travel from the closed 0.9 shrinks
    // to 0.7.
    EXPECT_NEAR(menu()->getOpenPosition().y, 0.2f * h, 1e-3f);
    EXPECT_EQ(menu()->getCurtain()->getLeaderboardsButton(), nullptr);
    EXPECT_EQ(menu()->getCurtain()->getAchievementsButton(), nullptr);
}

// A state the menu's own steps never reach: a new slide asked while the last one is still registered.
struct OptionStateProbe : StartScreenMenu {
    // Puts the menu back into a start state without waiting for its slide to end.
    void force(OPTION_STATE s) { optionState = s; }
};

TEST_F(StartScreenMenuTest, ASlideStillRegisteredWarnsAndIsRetried) {
    showStartScreen();
    // A second menu, stepped by hand. No frame runs in this test after this point, so the slide
    // from its first step stays registered.
    OptionStateProbe probe;
    probe.updateOptionState();
    ASSERT_EQ(probe.getOptionState(), StartScreenMenu::OPT_CLOSING);
    const struct {
        StartScreenMenu::OPTION_STATE asked;
        const char* message;
    } cases[] = {{StartScreenMenu::OPT_START_CLOSE, "ERROR1"}, {StartScreenMenu::OPT_START_OPEN, "ERROR2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        probe.force(c.asked);
        // Each try warns and leaves the request standing, so two tries give two warnings and an
        // unchanged state. The message differs per direction, which keeps the counts apart.
        probe.updateOptionState();
        probe.updateOptionState();
        EXPECT_EQ(probe.getOptionState(), c.asked);
        EXPECT_EQ(warnings("MenuController_startScreen::::", "updateOptionState", c.message), 2);
    }
}

TEST_F(StartScreenMenuTest, TheBackKeyClosesAnOpenCurtainOtherwiseTogglesTheQuitDialog) {
    showStartScreen();
    settle();
    MenuController_startScreen::I()->ntf_button_click_option();
    settle();
    MenuController_startScreen::I()->ntf_button_click_hardware_backbutton();
    // An open curtain takes the key for itself and starts to close.
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_START_CLOSE);
    frame();
    EXPECT_FALSE(quitDialogShown()) << "the back key only closed the curtain";
    // While moving, and then at rest, the key toggles the dialog.
    MenuController_startScreen::I()->ntf_button_click_hardware_backbutton();
    // The curtain is closing and no longer open, so the key goes to the dialog, which is checked
    // after a frame.
    frame();
    EXPECT_TRUE(quitDialogShown());
    settle();
    MenuController_startScreen::I()->ntf_button_click_hardware_backbutton();
    frame();
    EXPECT_FALSE(quitDialogShown());
}

TEST_F(StartScreenMenuTest, TheCreditsOpenOverAClosingCurtainAndATapOrASwipeHidesThem) {
    showStartScreen();
    settle();
    MenuController_startScreen::I()->ntf_button_click_option();
    settle();
    // One click shows the roll, ends the idle state and sends the curtain up, all before the next
    // frame.
    click(menu()->getCurtain()->getCreditsButton());
    EXPECT_FALSE(StartScreenController::I()->mIdle);
    EXPECT_TRUE(menu()->IsCreditsShown());
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_START_CLOSE);
    settle();
    MenuController_startScreen::I()->ntf_button_click_hardware_backbutton();
    frame();
    EXPECT_TRUE(quitDialogShown()) << "with the curtain closed the back key opens the quit dialog";
    EXPECT_TRUE(menu()->IsCreditsShown()) << "and the credits stay";
    // A second press puts the quit dialog away again before the roll is tapped.
    MenuController_startScreen::I()->ntf_button_click_hardware_backbutton();
    frame();

    // Tapping the roll hides it and makes the flow idle again.
    click(menu()->getCreditsScreen());
    EXPECT_TRUE(StartScreenController::I()->mIdle);
    EXPECT_FALSE(menu()->IsCreditsShown());

    // The curtain is closed by now, but the helper raises the event directly, so the button still
    // answers.
    click(menu()->getCurtain()->getCreditsButton());
    drag(160, 100, 160, 400);
    EXPECT_FALSE(menu()->IsCreditsShown());
}

TEST_F(StartScreenMenuTest, ASwipeClosesAnOpenCurtain) {
    showStartScreen();
    settle();
    MenuController_startScreen::I()->ntf_button_click_option();
    settle();
    // A swipe of 300 points, long enough to start the game on an idle screen.
    drag(160, 100, 160, 400);
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_START_CLOSE);
}

TEST_F(StartScreenMenuTest, TheRollSitsOverTheUpperSeventyPercentAndTheMenuHoldsItsPartsInDrawingOrder) {
    showStartScreen();
    CreditsScreen* roll = menu()->getCreditsScreen();
    // On the 480-point screen the roll starts at 144 and is 336 high, which ends exactly at the
    // top edge.
    EXPECT_EQ(roll->Position.Get(), Vector2(0, 0.3f * 480));
    EXPECT_EQ(roll->Size.Get(), Vector2(320, 0.7f * 480));
    EXPECT_FALSE(roll->Visible.Get());
    GUIControl* holder = menu()->getHolder();
    // The order matters: the roll and the curtain come before the bowl at index 3, so the bowl is
    // drawn over them. Other tests also find their controls by these indices.
    ASSERT_EQ(holder->Children.Count(), 5);
    EXPECT_EQ(holder->Children.Get(1), roll);
    EXPECT_EQ(holder->Children.Get(2), curtainHolder());
    EXPECT_EQ(holder->Parent.Get(), MenuController_startScreen::I()->getGuiRoot());
}

// The menu goes after the flow controller: neither the items nor the menu may build a fresh one, and a
// running slide is taken down.
TEST_F(StartScreenMenuTest, DeletingTheMenuWithASlideRunningLeavesNoAnimationBehind) {
    showStartScreen();
    settle();
    MenuController_startScreen::I()->ntf_button_click_option();
    // This frame registers the opening slide, so the deletion below happens in the middle of it.
    frame();
    ASSERT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_OPENING);
    // The flow goes first, as in the scene's cleanup, so anything that called its I() during the
    // menu's deletion would bring it back.
    delete StartScreenController::existing();
    delete MenuController_startScreen::existing();
    EXPECT_FALSE(StartScreenController::exists());
    MenuAnimationController::I()->update(); // a slide left registered would move a deleted control
}

} // namespace
