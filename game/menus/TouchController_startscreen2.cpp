/*
 * Turns a finger's press and release into the start screen's swipe notification. The constructor
 * registers a VXTouchDispatcher as a forwarder with the engine's touch dispatcher, and the
 * destructor takes it out again. In between, touchBegan stores the start point in screen
 * coordinates and touchEnded compares the release against it.
 */
#include "game/menus/TouchController_startscreen2.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/StartScreenController.h"
#include "game/run/VXTouchDispatcher.h"
#include "game/shop/GiftController.h"
#include "runtime/engine/TouchDispatcher.h"

namespace {
const float kSwipeShare = 0.1f; // of the screen height, upwards
}

TouchController_startscreen2::TouchController_startscreen2() : startPoint(0, 0) { initialize(); }

void TouchController_startscreen2::initialize() {
    // A second call would overwrite the pointer and leave the first forwarder registered, so it
    // only warns.
    if (mTouchDispatcher) {
        UtilityController::I()->writeWarning("TouchController_startscreen2::", "initialize",
                                             "mTouchDispatcher != NULL");
        return;
    }
    mTouchDispatcher = new VXTouchDispatcher();
    mTouchDispatcher->setController(this);
    eng::TouchDispatcher::get()->addTargetedDelegate(mTouchDispatcher, 0, false);
}

// The touch dispatcher keeps the forwarder alive until a running dispatch to it returns, so this may run
// inside the forwarder's own callback.
TouchController_startscreen2::~TouchController_startscreen2() {
    if (!mTouchDispatcher) {
        UtilityController::I()->writeWarning("TouchController_startscreen2::", "~TouchController_startscreen2",
                                             "mTouchDispatcher == NULL");
        return;
    }
    mTouchDispatcher->destroy();
    eng::TouchDispatcher::get()->removeDelegate(mTouchDispatcher);
    mTouchDispatcher->release();
    mTouchDispatcher = nullptr;
}

bool TouchController_startscreen2::touchBegan(eng::Touch* touch) {
    // Returning before startPoint is set declines the touch while a gift message is up.
    if (GiftController::I()->is_showing_modal_message()) return false;
    startPoint = Globals::I()->convertTouchToScreenCoords(touch);
    return true;
}

void TouchController_startscreen2::touchMoved(eng::Touch*) {}

void TouchController_startscreen2::touchEnded(eng::Touch* touch) {
    const eng::Point end = Globals::I()->convertTouchToScreenCoords(touch);
    // Only the net rise between press and release counts, not path or speed. On a screen 1000
    // high, a rise of 120 notifies, while 80 or any downward move does not.
    if (end.y - startPoint.y > kSwipeShare * Globals::I()->getScreenHeight()) StartScreenController::I()->ntf_swipe();
}
