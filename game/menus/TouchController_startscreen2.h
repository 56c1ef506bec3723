#pragma once
#include "game/run/VXTouchDispatcherController.h"
#include "runtime/engine/Geometry.h"

class VXTouchDispatcher;

// Recognises the upward swipe that starts the game, anywhere on the screen; it never swallows a touch, so
// the start screen's buttons still get every one.
class TouchController_startscreen2 : public VXTouchDispatcherController {
public:
    TouchController_startscreen2();
    ~TouchController_startscreen2() override;
    TouchController_startscreen2(const TouchController_startscreen2&) = delete;
    TouchController_startscreen2& operator=(const TouchController_startscreen2&) = delete;

    void initialize();
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;

private:
    eng::Point startPoint;
    VXTouchDispatcher* mTouchDispatcher = nullptr;
};
