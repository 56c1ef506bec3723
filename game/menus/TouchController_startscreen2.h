#pragma once
#include "game/run/VXTouchDispatcherController.h"
#include "runtime/engine/Geometry.h"

class VXTouchDispatcher;

// Tells the start screen of an upward swipe; the start screen's menu still gets every touch.
class TouchController_startscreen2 : public VXTouchDispatcherController {
public:
    TouchController_startscreen2();
    ~TouchController_startscreen2() override;
    TouchController_startscreen2(const TouchController_startscreen2&) = delete;
    TouchController_startscreen2& operator=(const TouchController_startscreen2&) = delete;

    void initialize();
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch*) override {}
    void touchEnded(eng::Touch* touch) override;

private:
    eng::Point start;
    VXTouchDispatcher* mTouchDispatcher = nullptr;
};
