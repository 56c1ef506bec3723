/*
 * Runs a page turn as a small state machine. touchBegan() goes from IDLE to DRAGGING, touch moves
 * only store the finger's point, and update() eases a smoothed point after it and passes the turn
 * position to the menu logic. stopFingerMovement() picks the end point and enters RELEASING, where
 * update() drives the same easing until evalPageCurl() reports the end. The turn position runs
 * from -1 (page to the right) through 0 (own page) to 1 (page to the left), so update() must be
 * called regularly.
 */
#include "game/menus/TouchController_menu2.h"

#include <algorithm>
#include <cmath>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/menus/AutomaticPageSwipe.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/TopMenuArrowsController.h"
#include "game/run/VXTouchDispatcher.h"
#include "runtime/engine/TouchDispatcher.h"
#include "runtime/system/LaunchValue.h"

namespace {
const int kPriority = 0;
// Only x drives the strip; y is pinned so the points stay comparable.
const float kPinnedY = 100.f;
const float kSmoothing = 0.1f;
const float kReleaseFactor = 0.9f;
const float kMinDragShare = 0.025f;  // of the screen width
const float kOvershootShare = 0.25f; // of the half width
const float kSoundShare = 0.01f;     // of the screen's mean size
} // namespace

TouchController_menu2::TouchController_menu2() : halfWidth(Globals::I()->getScreenWidth() / 2.f) {}

TouchController_menu2::~TouchController_menu2() { disable(); }

void TouchController_menu2::enable() {
    if (!registered) {
        if (mTouchDispatcher) {
            UtilityController::I()->writeWarning("TouchController_menu2::", "enable", "mTouchDispatcher != NULL");
            return;
        }
        mTouchDispatcher = new VXTouchDispatcher();
        mTouchDispatcher->setController(this);
        eng::TouchDispatcher::get()->addTargetedDelegate(mTouchDispatcher, kPriority, false);
        registered = true;
    }
    // Also withdraws a goDisable() that is still waiting for the drag to end.
    disablePending = false;
}

// The touch dispatcher keeps the forwarder alive until a running dispatch to it returns, so this
// may run inside the forwarder's own callback.
void TouchController_menu2::disable() {
    if (registered) {
        if (!mTouchDispatcher) {
            UtilityController::I()->writeWarning("TouchController_menu2::", "disable", "mTouchDispatcher == NULL");
            return;
        }
        mTouchDispatcher->destroy();
        eng::TouchDispatcher::get()->removeDelegate(mTouchDispatcher);
        mTouchDispatcher->release();
        mTouchDispatcher = nullptr;
        registered = false;
    }
    disablePending = false;
}

void TouchController_menu2::goDisable() {
    if (state == DRAGGING)
        disablePending = true;
    else
        disable();
}

bool TouchController_menu2::touchBegan(eng::Touch* touch) {
    // Refuses a second finger, and a new touch while a release is still animating.
    if (state != IDLE) return false;
    MenuLogicController* logic = MenuLogicController::I();
    logic->ntf_curl_begin();
    if (!logic->isCurlEnabled()) return false;
    startPos = Globals::I()->convertTouchToScreenCoords(touch);
    // Keeps the real y of the start, which startPos loses below; touchMoved() needs it to tell
    // sideways from vertical.
    arrowPos = startPos;
    currentPos = startPos;
    smoothedPos = startPos;
    TopMenuArrowsController::I()->touchBegan(startPos);
    canTurnRight = logic->canCurlRight();
    canTurnLeft = logic->canCurlLeft();
    state = DRAGGING;
    // Half a screen width of finger travel is a full turn, and the strip follows the finger:
    // moving left brings the page on the right.
    turnRightPos = startPos - eng::Point(halfWidth, 0);
    turnLeftPos = startPos + eng::Point(halfWidth, 0);
    startPos.y = turnRightPos.y = turnLeftPos.y = kPinnedY;
    direction = true;
    lastPos = startPos;
    return true;
}

// Gives the drag up and sends the strip back once the finger is at least as far from its start
// vertically as sideways: (40, 30) goes on, (30, 40) stops. Later moves of that touch are ignored
// because the state has left DRAGGING.
void TouchController_menu2::touchMoved(eng::Touch* touch) {
    if (!MenuLogicController::I()->canCurl() || AutomaticPageSwipe::I()->active()) {
        cancel();
        return;
    }
    if (state != DRAGGING) return;
    currentPos = Globals::I()->convertTouchToScreenCoords(touch);
    const eng::Point d = currentPos - arrowPos;
    // A finger back on its start point counts as not sideways.
    if (std::fabs(d.x) <= std::fabs(d.y)) stopFingerMovement(true, true);
    currentPos.y = kPinnedY;
}

void TouchController_menu2::touchEnded(eng::Touch* touch) {
    const eng::Point p = Globals::I()->convertTouchToScreenCoords(touch);
    bool checkDistance = true;
    TopMenuArrowsController* arrows = TopMenuArrowsController::I();
    if (arrows->touchEnd_didClickArrowLeft(p)) {
        direction = false;
        // An arrow tap has no real movement, so direction and the sign of the velocity are set as
        // a swipe to that side would leave them, and the distance check is skipped.
        velocity = 1.f;
        checkDistance = false;
    } else if (arrows->touchEnd_didClickArrowRight(p)) {
        direction = true;
        velocity = -1.f;
        checkDistance = false;
    }
    // This includes a release already begun by touchMoved(), whose target is then decided anew.
    if (state != IDLE) {
        stopFingerMovement(false, checkDistance);
        // Removes only the touch registration; the state stays RELEASING, so update() still
        // finishes the animation.
        if (disablePending) disable();
    }
}

// A touch that will never end must not keep the receiver from taking the next one.
void TouchController_menu2::touchCancelled(eng::Touch*) { cancel(); }

void TouchController_menu2::stopFingerMovement(bool back, bool checkDistance) {
    static sys::LaunchValue<float> minDragKept;
    const float minDrag = minDragKept.get([&] { return kMinDragShare * Globals::I()->getScreenWidth(); });
    static sys::LaunchValue<float> overshootKept;
    const float overshoot = overshootKept.get([&] { return halfWidth * kOvershootShare; });
    // On a screen 1000 wide, a drag of less than 25 goes back.
    if (checkDistance && getTotDisp() < minDrag) back = true;
    state = RELEASING;
    const bool towardsRight = direction;
    // A turn needs a neighbour on that side and a strip still moving towards it, so pulling back
    // just before lifting the finger cancels the turn.
    const bool turns = towardsRight ? (canTurnRight && !back && velocity < 0) : (canTurnLeft && !back && velocity > 0);
    releaseTarget = turns ? (towardsRight ? turnRightPos : turnLeftPos) : startPos;
    // Measured before the overshoot is added, so that the extra distance cannot trigger the sound.
    evalIfSoundShouldPlay(releaseTarget);
    // Past the end value, so that the eased point reaches it in finite time.
    const bool goesLeft = towardsRight == turns;
    releaseTarget.x += goesLeft ? -overshoot : overshoot;
}

void TouchController_menu2::evalIfSoundShouldPlay(const eng::Point& target) {
    static sys::LaunchValue<float> minDistanceKept;
    const float minDistance = minDistanceKept.get([&] { return kSoundShare * Globals::I()->getScreenWH(); });
    if (std::fabs(target.x - smoothedPos.x) > minDistance) SoundDef::I()->ntf_menu_swipe();
}

void TouchController_menu2::update() {
    // A finger held still sends no move that would cancel it, and would pull the strip back.
    if (state == DRAGGING && AutomaticPageSwipe::I()->active()) cancel();
    if (state == DRAGGING) {
        evalPageCurl();
    } else if (state == RELEASING) {
        // Closes 90% of the gap per update, so the visible pace comes mostly from the slower
        // smoothing in evalPageCurl().
        currentPos = currentPos + (releaseTarget - currentPos) * kReleaseFactor;
        if (evalPageCurl()) {
            state = IDLE;
            // Sent only when a release runs to its end; cancel() skips it.
            MenuLogicController::I()->ntf_curl_done();
        }
    }
}

bool TouchController_menu2::evalPageCurl() {
    // The smoothed point covers a tenth of its distance to the current point per call, so the
    // speed depends on how often update() runs.
    step = (currentPos - smoothedPos) * kSmoothing;
    smoothedPos = smoothedPos + step;
    velocity = smoothedPos.x - lastPos.x;
    lastPos = smoothedPos;
    // With a start at 600 and a half width of 500, a smoothed x of 350 gives -0.5, half way to the
    // right page.
    float t = (smoothedPos.x - startPos.x) / halfWidth;
    bool finished = false;
    // Frozen during a release, so that crossing 0 is recognised as the end and not as a drag to
    // the other side.
    if (state == DRAGGING) direction = t < 0;
    if (state == RELEASING) {
        // On this side a release ends either past -1, turned, or past 0, back on its own page. t
        // is set to the exact end value so that the overshoot never shows.
        if (direction) {
            if (t < -1 && canTurnRight) {
                finished = true;
                t = -1;
            } else if (t > 0) {
                finished = true;
                t = 0;
            }
        } else {
            if (t < 0) {
                finished = true;
                t = 0;
            } else if (t > 1 && canTurnLeft) {
                finished = true;
                t = 1;
            }
        }
    }
    // A drag can go further than half the screen width, and the strip stops at one page.
    t = std::clamp(t, -1.f, 1.f);
    MenuLogicController::I()->curl(t);
    return finished;
}

// Uses the unsmoothed point, so a quick flick counts in full even if the strip has not caught up.
float TouchController_menu2::getTotDisp() const { return std::fabs(currentPos.x - arrowPos.x); }
