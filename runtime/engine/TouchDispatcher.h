#pragma once
#include <cstddef>
#include <vector>

#include "runtime/engine/Geometry.h"

namespace eng {

class Touch;
class TouchDelegate;

// Routes the host's touches: targeted delegates first, by ascending priority (ties in the
// order of registration), then standard delegates with the touches nobody swallowed.
class TouchDispatcher {
public:
    static TouchDispatcher* get();

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // For a delegate being destroyed: unregisters it without releasing it.
    void forgetDelegate(TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;

    // Host input, in view pixels. Unknown ids in moved/ended are ignored.
    void touchBegan(int id, const Point& viewLocation);
    void touchMoved(int id, const Point& viewLocation);
    void touchEnded(int id, const Point& viewLocation);
    void touchCancelled(int id, const Point& viewLocation);
    // Ends every live touch as cancelled (for example when the app leaves the foreground).
    void cancelAllTouches();
    size_t liveTouchCount() const { return live.size(); }

private:
    enum Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        unsigned order;
        bool removed;
        std::vector<Touch*> claimed;
    };

    void dispatch(Phase phase, std::vector<Touch*> touches);
    bool deliverTargeted(Handler& h, Phase phase, Touch* touch);
    void deliverStandard(Handler& h, Phase phase, const std::vector<Touch*>& touches);
    void add(TouchDelegate* delegate, int priority, bool targeted, bool swallows);
    void applyPending();
    Touch* findLive(int id) const;
    void finishTouch(Touch* touch);

    std::vector<Handler> handlers;
    std::vector<Handler> toAdd;
    std::vector<Touch*> live;
    unsigned nextOrder = 0;
    int dispatching = 0;
};

} // namespace eng
