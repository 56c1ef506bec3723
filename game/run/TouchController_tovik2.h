#pragma once
#include "game/run/VXTouchDispatcherController.h"
#include "runtime/engine/Geometry.h"

class VXTouchDispatcher;

// Turns single touches into the fish's jump, dive and sidestep requests, judged from the straight
// line between where the finger came down and where it was lifted.
class TouchController_tovik2 : public VXTouchDispatcherController {
public:
    TouchController_tovik2() = default;
    ~TouchController_tovik2() override;
    TouchController_tovik2(const TouchController_tovik2&) = delete;
    TouchController_tovik2& operator=(const TouchController_tovik2&) = delete;

    void enable();
    void disable();
    // Waits for a running touch to end.
    void goDisable();

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

protected:
    bool touchDown = false;
    eng::Point beginPos;
    bool registered = false;
    bool disablePending = false;
    VXTouchDispatcher* dispatcher = nullptr;
};
