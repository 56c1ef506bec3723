#pragma once

namespace eng {
class Touch;
}

// A receiver of one touch stream, fed by a VXTouchDispatcher.
class VXTouchDispatcherController {
public:
    VXTouchDispatcherController() = default;
    virtual ~VXTouchDispatcherController() = default;

    // Answers whether the touch is claimed.
    virtual bool touchBegan(eng::Touch* touch) = 0;
    virtual void touchMoved(eng::Touch* touch) = 0;
    virtual void touchEnded(eng::Touch* touch) = 0;
    // A claimed touch that will not end; receivers that follow a touch let go of it here.
    virtual void touchCancelled(eng::Touch*) {}
};
