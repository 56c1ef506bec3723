/*
 * Owns the arrow pair between the created and deleted notices of the touch receiver and delays its
 * appearance. A request to enable starts a countdown that update() runs down; a request to disable
 * hides the pair at once and drops the countdown. Apart from getHolder(), the calls tolerate a
 * missing pair.
 */
#include "game/menus/TopMenuArrowsController.h"

#include "game/core/UtilityController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/TopMenuArrowsNY.h"

namespace {
const int kDelay = 12;
} // namespace

// The page strip deletes the pair when it goes; a controller that goes first takes the pair with it.
TopMenuArrowsController::~TopMenuArrowsController() { delete arrows; }

void TopMenuArrowsController::ntf_touch_controller_created() {
    if (arrows) {
        UtilityController::I()->writeWarning("TopMenuArrowsController::", "ntf_touch_controller_created",
                                             " ARROWS DOES ALREADYT EXIST - DID YOU FORGET TO DELETE IT?");
        return;
    }
    arrows = new TopMenuArrowsNY();
    // New arrows start out armed, so the pair is disabled at once to ignore taps until the next
    // touch begins.
    request_disable_arrows();
}

void TopMenuArrowsController::ntf_touch_controller_deleted() {
    delete arrows;
    arrows = nullptr;
}

GUIControl* TopMenuArrowsController::getHolder() const { return arrows->getHolder(); }

void TopMenuArrowsController::request_enable_arrows() {
    // A repeated request starts the wait again from 12.
    if (MenuLogicController::I()->isGameover()) countdown = kDelay;
}

void TopMenuArrowsController::request_disable_arrows() {
    if (arrows) arrows->disable();
    countdown = -1;
}

void TopMenuArrowsController::update() {
    if (arrows) arrows->update();
    if (countdown > 0) {
        --countdown;
        // Reached on the twelfth update. The count then rests at 0, so the arrows are enabled once
        // per request; if no pair exists at that moment, the request is spent.
        if (countdown == 0 && arrows) arrows->enable();
    }
}

void TopMenuArrowsController::touchBegan(const eng::Point& p) {
    if (arrows) arrows->touchBegan(p);
}

bool TopMenuArrowsController::touchEnd_didClickArrowLeft(const eng::Point& p) const {
    return arrows && arrows->touchEnd_didClickArrowLeft(p);
}

bool TopMenuArrowsController::touchEnd_didClickArrowRight(const eng::Point& p) const {
    return arrows && arrows->touchEnd_didClickArrowRight(p);
}
