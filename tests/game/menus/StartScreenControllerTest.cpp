/*
 * Drives the start screen's flow controller from INIT through ACTIVATED, SHOWN and UNLOADING to
 * GAME_STARTED, using simulated touches and the fixture's frame step. Requests only change the
 * state; the work follows in the next update, so a menu appears one frame after activation and the
 * scene changes one frame after unloading begins. The cases share the process-wide controllers,
 * and mIdle serves as the sign that a swipe was accepted. Other cases pin down which touches
 * count, how long the swipe receiver lives and what is left after deletion.
 */
#include <gtest/gtest.h>

#include "game/core/SceneController.h"
#include "game/core/SessionController.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreenMenu.h"
#include "game/menus/StartScreen_bowl.h"
#include "game/services/AdController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/game/menus/StartScreenFixture.h"
#include "tests/support/QuietModalMessage.h"

namespace {

using StartScreenControllerTest = StartScreenFixture;

// Looked up anew on each call, since some tests delete the controller and a kept pointer would
// dangle.
StartScreenController* flow() { return StartScreenController::I(); }


TEST_F(StartScreenControllerTest, ActivationShowsTheMenuAndTheLeapLeavesForTheGameOnTheNextUpdate) {
    SceneController::I()->runScene(SCENES::SCENE_START_SCREEN);
    EXPECT_EQ(flow()->getState(), StartScreenController::INIT);
    // Cleared beforehand so that the true value read after activation can only come from the
    // activation itself.
    AdController::I()->ntf_okayToShowAds(false);
    flow()->request_activate();
    EXPECT_EQ(flow()->getState(), StartScreenController::ACTIVATED);
    EXPECT_TRUE(AdController::I()->isOkayToShowAds());
    // Activation builds nothing yet; the menu comes with the next update.
    EXPECT_EQ(menu(), nullptr);

    frame();
    EXPECT_EQ(flow()->getState(), StartScreenController::SHOWN);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(cues->ids(), std::vector<int>{34});
    // Twenty-one updates leave the cue queued and the twenty-second removes it, which fixes the
    // wait exactly.
    for (int i = 0; i < 21; ++i) cues->update();
    EXPECT_EQ(cues->ids(), std::vector<int>{34}) << "the line waits 20 frames";
    cues->update();
    EXPECT_TRUE(cues->ids().empty());

    // A rise of 200 points, well over the 48 needed, so the leap starts and queues its own cue.
    drag(160, 100, 160, 300);
    EXPECT_FALSE(flow()->mIdle);
    EXPECT_EQ(cues->ids(), std::vector<int>{73});
    // The leap plays 80 frames of 1/60 s; the start screen stays until it has.
    frames(79);
    EXPECT_EQ(flow()->getState(), StartScreenController::SHOWN);
    EXPECT_TRUE(AdController::I()->isOkayToShowAds());
    // The 80th frame ends the leap: the flow starts unloading and withdraws the ads permission,
    // but the scene is still the old one until the following update.
    frame();
    EXPECT_EQ(flow()->getState(), StartScreenController::UNLOADING);
    EXPECT_FALSE(AdController::I()->isOkayToShowAds());
    EXPECT_EQ(SceneController::I()->getActiveScene(), SCENES::SCENE_START_SCREEN);

    frame();
    EXPECT_EQ(flow()->getState(), StartScreenController::GAME_STARTED);
    EXPECT_EQ(SceneController::I()->getActiveScene(), SCENES::SCENE_GAME);
    // Once only: later updates ask for no scene.
    SceneController::I()->runScene(SCENES::SCENE_TEST);
    // SCENE_TEST acts as a marker: a repeated request from the flow would replace it with
    // SCENE_GAME.
    frames(3);
    EXPECT_EQ(SceneController::I()->getActiveScene(), SCENES::SCENE_TEST);
    // A start by swipe asks for no in-game page, unlike the shop button below.
    EXPECT_EQ(SessionController::I()->get_goToIngameMenuFromStartMenu(), MenuItem::MENU_NONE);
}

TEST_F(StartScreenControllerTest, TheShopButtonLeavesAtOnceForTheStarsPageWithoutALeap) {
    SceneController::I()->runScene(SCENES::SCENE_START_SCREEN);
    showStartScreen();
    // Both lookups depend on the order of children: the bowl's holder is the menu's fourth child
    // and the shop button is the last child inside it.
    GUIControl* bowlHolder = menu()->getHolder()->Children.Get(3);
    GUIControl* shop = bowlHolder->Children.Get(bowlHolder->Children.Count() - 1);
    click(shop);
    // Checked with no frame in between, because the click itself must move the flow to UNLOADING.
    EXPECT_EQ(flow()->getState(), StartScreenController::UNLOADING);
    EXPECT_EQ(SessionController::I()->get_goToIngameMenuFromStartMenu(), MenuItem::MENU_GET_STARS);
    EXPECT_TRUE(AdController::I()->isOkayToShowAds()) << "the ads flag is left alone";
    EXPECT_TRUE(flow()->mIdle) << "no leap";
    frame();
    EXPECT_EQ(SceneController::I()->getActiveScene(), SCENES::SCENE_GAME);
}

TEST_F(StartScreenControllerTest, ActivatingTwiceOnlyWarns) {
    flow()->request_activate();
    frame();
    flow()->request_activate();
    // A count of exactly one also shows that the first activation passed the guard silently.
    EXPECT_EQ(warnings("StartScreenController", "request_activate", "if( mState != INIT ){"), 1);
    EXPECT_EQ(flow()->getState(), StartScreenController::SHOWN);
    // Called directly while a menu exists, which must warn instead of building a second one.
    MenuController_startScreen::I()->show();
    EXPECT_EQ(warnings("MenuController_startScreen::", "show", "mStartScreenMenu != NULL"), 1);
}

TEST_F(StartScreenControllerTest, ButtonsWithoutAMenuWarnAndDoNothing) {
    // Nothing was activated, so the menu controller exists but has no menu to pass the clicks to.
    MenuController_startScreen::I()->ntf_button_click_option();
    MenuController_startScreen::I()->ntf_button_click_hardware_backbutton();
    EXPECT_EQ(warnings("MenuController_startScreen::", "ntf_button_click_option", "ERROR"), 1);
    EXPECT_EQ(warnings("MenuController_startScreen::", "ntf_button_click_hardware_backbutton", "ERROR"), 1);
}

// On a 480-point-high screen a swipe must rise more than 48 points.
TEST_F(StartScreenControllerTest, OnlyAnUpwardDragOfMoreThanATenthStartsTheGame) {
    // Only the rise in y decides. From 100 to 148 is 48 and fails, to 149 is 49 and passes; the
    // slanting row rises 60 and passes despite moving 290 sideways, while 440 to 479 gives just
    // 39.
    const struct {
        float x0, y0, x1, y1;
        bool starts;
    } cases[] = {
        {160, 240, 160, 240, false}, // a tap
        {20, 240, 300, 240, false},  // sideways
        {160, 400, 160, 100, false}, // downward
        {160, 100, 160, 148, false}, // exactly a tenth
        {160, 100, 160, 149, true},
        {10, 10, 300, 70, true},     // slanting, from a corner
        {20, 20, 20, 200, true},     // over the options button
        {160, 440, 160, 479, false}, // from the top, too short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        showStartScreen();
        drag(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(!flow()->mIdle, c.starts);
        // An accepted swipe leaves mIdle false, and activating a living controller again only
        // warns, so each row needs both controllers gone before the next showing.
        delete StartScreenController::existing();
        delete MenuController_startScreen::existing();
    }
}

TEST_F(StartScreenControllerTest, ATouchBegunUnderAModalMessageNeverCounts) {
    showStartScreen();
    eng::TouchDispatcher* touches = eng::TouchDispatcher::get();
    delete ModalViewMessageController::existing(); // the flow's, replaced by one that shows at will
    auto* modal = new ModalTypeProbe();
    modal->show(ModalViewMessageController::YOU_NEED_INTERNET);
    // These points go straight to the dispatcher, which counts y from the top, so 400 to 100 is an
    // upward move of 300 points that would otherwise start the leap.
    touches->touchBegan(1, eng::Point(160, 400));
    // The message is gone before the finger lifts, so a check made only at the end of the touch
    // would wrongly accept it.
    modal->hide();
    touches->touchEnded(1, eng::Point(160, 100));
    EXPECT_TRUE(flow()->mIdle);
    delete modal;
    drag(160, 100, 160, 400);
    EXPECT_FALSE(flow()->mIdle) << "the next touch counts again";
}

TEST_F(StartScreenControllerTest, TheSwipeReceiverLivesFromTheMenuUntilTheGameStarts) {
    flow()->request_activate();
    // Activated but not yet updated, so even a long enough swipe has no effect.
    drag(160, 100, 160, 400);
    EXPECT_TRUE(flow()->mIdle) << "no receiver before the menu";
    frame();
    // A finger down when the receiver goes: its end reaches nobody.
    eng::TouchDispatcher::get()->touchBegan(1, eng::Point(160, 400));
    // Unloading plus one update removes the receiver while finger 1 is still down.
    flow()->ntf_unload();
    frame();
    eng::TouchDispatcher::get()->touchEnded(1, eng::Point(160, 100));
    EXPECT_TRUE(flow()->mIdle);
    drag(160, 100, 160, 400);
    EXPECT_TRUE(flow()->mIdle) << "the receiver is gone";
}

// The scene deletes the flow before the GUI system: nothing may build a fresh flow controller then.
TEST_F(StartScreenControllerTest, TheScenesCleanupOrderLeavesNoFlowControllerBehind) {
    showStartScreen();
    delete StartScreenController::existing();
    delete MenuController_startScreen::existing();
    // Asks exists() and not flow(), since I() would create the very controller whose absence is
    // being checked.
    EXPECT_FALSE(StartScreenController::exists());
    EXPECT_FALSE(MenuController_startScreen::exists());
    // A second showing must start afresh, with an idle flow and the curtain at its first closing
    // step.
    showStartScreen();
    EXPECT_TRUE(flow()->mIdle);
    EXPECT_EQ(menu()->getOptionState(), StartScreenMenu::OPT_START_CLOSE);
}

TEST_F(StartScreenControllerTest, APauseOnlyLeavesAnInformationLine) {
    MenuController_startScreen::I()->ntf_android_device_go_pause();
    bool found = false;
    // Other lines may be logged too, so the whole log is searched and one exact match is enough.
    for (const std::string& line : log.texts()) found = found || line == "android device go pause (STARTSCREEN)";
    EXPECT_TRUE(found);
}

} // namespace
