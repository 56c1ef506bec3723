/*
 * Sets up and clears away the world the start-screen tests run in, and gives them helpers for
 * frames, touches and clicks. Setup replaces the scene and sound singletons with probes once the
 * base fixture is ready, and teardown deletes the controllers before the base fixture ends. Tests
 * normally call showStartScreen first, then advance with frame or frames.
 */
#include "tests/game/menus/StartScreenFixture.h"

#include "game/core/Globals.h"
#include "game/core/SceneController.h"
#include "game/menus/Credits.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/StartScreeen_overlay.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreen_bowl.h"
#include "game/services/AdController.h"
#include "game/shop/GiftController.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/support/SceneRecorder.h"

// Returns the sound ids in queue order, so tests can compare the whole list at once.
std::vector<int> StartCueProbe::ids() const {
    std::vector<int> out;
    for (const PlaySound* cue : cues) out.push_back(static_cast<int>(cue->selectSound()));
    return out;
}

void StartScreenFixture::SetUp() {
    MenuFixture::SetUp();
    // The present instance has to go before the recorder can take its place; the sound controller
    // is swapped the same way.
    delete SceneController::existing();
    new SceneRecorder();
    delete SoundDef::existing();
    cues = new StartCueProbe();
    // These values belong to the classes and outlive their objects, so without a reset a later
    // test would not see a first visit.
    StartScreen_bowl::resetIdleLoopEnded();
    StartScreeen_overlay::resetStartDelay();
}

// The scene's order: the flow controller first, then the GUI system.
void StartScreenFixture::TearDown() {
    delete StartScreenController::existing();
    delete MenuController_startScreen::existing();
    delete Credits::existing();
    delete GiftController::existing();
    delete AdController::existing();
    // Deleted after the start screen's controllers, which queue their sounds here.
    delete cues;
    delete SceneController::existing();
    MenuFixture::TearDown();
}

void StartScreenFixture::showStartScreen() {
    StartScreenController::I()->request_activate();
    frame();
}

void StartScreenFixture::frame() {
    // The menu controller steps before the flow, so a menu shown by the flow in this frame gets
    // its own first update in the next one.
    MenuController_startScreen::I()->update();
    StartScreenController::I()->update();
    runFrames(1);
}

void StartScreenFixture::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

StartScreenMenu* StartScreenFixture::menu() { return MenuController_startScreen::I()->getStartScreenMenu(); }

void StartScreenFixture::drag(float x0, float y0, float x1, float y1) {
    // The dispatcher counts y from the top. On a 480-point screen, y 100 is sent as 380.
    const float h = Globals::I()->getScreenHeight();
    eng::TouchDispatcher* touches = eng::TouchDispatcher::get();
    touches->touchBegan(1, eng::Point(x0, h - y0));
    touches->touchMoved(1, eng::Point((x0 + x1) / 2, h - (y0 + y1) / 2));
    touches->touchEnded(1, eng::Point(x1, h - y1));
}

// Raises the click event directly, without a touch, so the control's place on the screen plays no
// part.
void StartScreenFixture::click(GUIControl* control) {
    GUIControl::EventData data;
    data.sender = control;
    data.touchId = 1;
    data.stop = false;
    control->Click(&data);
}
