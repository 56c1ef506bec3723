#pragma once
#include <vector>

namespace eng {

class Ref;
class Touch;

// A receiver of touches. Registered as targeted it gets one touch at a time and claims the
// ones it wants in touchBegan; registered as standard it gets the sets of touches left over.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    // The object the dispatcher retains while the delegate is registered.
    virtual Ref* touchDelegateRef() = 0;

    virtual bool touchBegan(Touch*) { return false; }
    virtual void touchMoved(Touch*) {}
    virtual void touchEnded(Touch*) {}
    virtual void touchCancelled(Touch*) {}

    virtual void touchesBegan(const std::vector<Touch*>&) {}
    virtual void touchesMoved(const std::vector<Touch*>&) {}
    virtual void touchesEnded(const std::vector<Touch*>&) {}
    virtual void touchesCancelled(const std::vector<Touch*>&) {}
};

} // namespace eng
