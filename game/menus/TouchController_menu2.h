#pragma once
#include "game/run/VXTouchDispatcherController.h"
#include "runtime/engine/Geometry.h"

class VXTouchDispatcher;

// Turns a sideways finger drag into the page strip's turn position, smoothed, and on release
// animates the strip on to the neighbouring page or back to its own.
class TouchController_menu2 : public VXTouchDispatcherController {
public:
    enum STATE { IDLE = 0, DRAGGING = 2, RELEASING = 3 };

    TouchController_menu2();
    ~TouchController_menu2() override;
    TouchController_menu2(const TouchController_menu2&) = delete;
    TouchController_menu2& operator=(const TouchController_menu2&) = delete;

    void enable();
    void disable();
    // Waits for a running drag to end.
    void goDisable();
    // Stops the drag or release where it stands; the page turn is not ended.
    void cancel() { state = IDLE; }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void update();
    float getTotDisp() const;
    void debugDraw(float) {}

protected:
    // Answers whether the release has reached its end.
    bool evalPageCurl();
    void stopFingerMovement(bool back, bool checkDistance);
    void evalIfSoundShouldPlay(const eng::Point& target);

    int state = IDLE;
    eng::Point smoothedPos;
    eng::Point currentPos;
    eng::Point releaseTarget;
    eng::Point turnRightPos;
    eng::Point turnLeftPos;
    eng::Point startPos;
    eng::Point step;
    float halfWidth;
    bool direction = false;
    float velocity = 0.f;
    eng::Point lastPos;
    eng::Point arrowPos;
    bool canTurnLeft = false;
    bool canTurnRight = false;
    bool disablePending = false;
    bool registered = false;
    VXTouchDispatcher* mTouchDispatcher = nullptr;
};
