#include "game/menus/TouchController_startscreen2.h"

#include "game/core/Globals.h"
#include "game/menus/StartScreenController.h"
#include "game/run/VXTouchDispatcher.h"
#include "runtime/engine/TouchDispatcher.h"

namespace {
const float kSwipeShare = 0.1f;
}

TouchController_startscreen2::TouchController_startscreen2() { initialize(); }

TouchController_startscreen2::~TouchController_startscreen2() {
    mTouchDispatcher->destroy();
    eng::TouchDispatcher::get()->removeDelegate(mTouchDispatcher);
    mTouchDispatcher->release();
    mTouchDispatcher = nullptr;
}

void TouchController_startscreen2::initialize() {
    mTouchDispatcher = new VXTouchDispatcher();
    mTouchDispatcher->setController(this);
    eng::TouchDispatcher::get()->addTargetedDelegate(mTouchDispatcher, 0, false);
}

bool TouchController_startscreen2::touchBegan(eng::Touch* touch) {
    start = Globals::I()->convertTouchToScreenCoords(touch);
    return true;
}

void TouchController_startscreen2::touchEnded(eng::Touch* touch) {
    const eng::Point end = Globals::I()->convertTouchToScreenCoords(touch);
    if (end.y - start.y > kSwipeShare * Globals::I()->getScreenHeight()) StartScreenController::I()->ntf_swipe();
}
