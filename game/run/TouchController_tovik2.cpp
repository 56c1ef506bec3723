#include "game/run/TouchController_tovik2.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/menus/TutorialController.h"
#include "game/run/TovikController.h"
#include "game/run/VXTouchDispatcher.h"
#include "runtime/engine/TouchDispatcher.h"
#include "runtime/system/LaunchValue.h"

namespace {
const int kPriority = 2;
const float kSwipeShare = 0.05f; // of the screen height
} // namespace

TouchController_tovik2::~TouchController_tovik2() { disable(); }

void TouchController_tovik2::enable() {
    if (!registered) {
        if (dispatcher) {
            UtilityController::I()->writeWarning("TouchController_tovik2::", "enable", "mTouchDispatcher != NULL");
            return;
        }
        dispatcher = new VXTouchDispatcher();
        dispatcher->setController(this);
        eng::TouchDispatcher::get()->addTargetedDelegate(dispatcher, kPriority, false);
        registered = true;
    }
    disablePending = false;
}

// The touch dispatcher keeps the adapter alive until a running dispatch to it returns, so this may
// run inside the adapter's own callback.
void TouchController_tovik2::disable() {
    if (registered) {
        if (!dispatcher) {
            UtilityController::I()->writeWarning("TouchController_tovik2::", "disable", "mTouchDispatcher == NULL");
            return;
        }
        dispatcher->destroy();
        eng::TouchDispatcher::get()->removeDelegate(dispatcher);
        dispatcher->release();
        dispatcher = nullptr;
        registered = false;
    }
    disablePending = false;
}

void TouchController_tovik2::goDisable() {
    if (!touchDown) disable();
    else disablePending = true;
}

bool TouchController_tovik2::touchBegan(eng::Touch* touch) {
    if (touchDown) return false;
    touchDown = true;
    beginPos = Globals::I()->convertTouchToScreenCoords(touch);
    if (SessionController::I()->getTutorialActive()) TutorialController::I()->ntf_user_touch_screen();
    return true;
}

void TouchController_tovik2::touchMoved(eng::Touch*) {}

// A swipe must be longer than the threshold; equal sides count as sideways.
void TouchController_tovik2::touchEnded(eng::Touch* touch) {
    touchDown = false;
    const eng::Point d = Globals::I()->convertTouchToScreenCoords(touch) - beginPos;
    static sys::LaunchValue<float> thresholdKept;
    const float threshold = thresholdKept.get([&] { return kSwipeShare * Globals::I()->getScreenHeight(); });
    TovikController* tovik = TovikController::I();
    if (std::fabs(d.y) > std::fabs(d.x)) {
        if (d.y > threshold) tovik->request_jump();
        else if (d.y < -threshold) tovik->request_dive();
    } else {
        if (d.x < -threshold) tovik->request_sidestep_left();
        else if (d.x > threshold) tovik->request_sidestep_right();
    }
    if (disablePending) disable();
}

// A cancelled touch makes no swipe, but must not keep every later touch from being claimed.
void TouchController_tovik2::touchCancelled(eng::Touch*) {
    touchDown = false;
    if (disablePending) disable();
}
