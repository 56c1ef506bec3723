/*
 * Keeps a list of delegates sorted by priority and passes each touch event through it. The host's
 * calls create, move or finish a Touch in `live`, and dispatch() offers it to targeted handlers,
 * then to standard ones. Delegates may register or unregister from inside a callback: additions
 * wait in `toAdd` and removals only set a flag until the outermost dispatch ends and
 * applyPending() changes the list. A registered delegate is retained until its removal is applied.
 */
#include "runtime/engine/TouchDispatcher.h"

#include <algorithm>

#include "runtime/engine/Ref.h"
#include "runtime/engine/Touch.h"
#include "runtime/engine/TouchDelegate.h"

namespace eng {

TouchDispatcher* TouchDispatcher::get() {
    static TouchDispatcher dispatcher;
    return &dispatcher;
}

// A handler marked for removal no longer counts, so a delegate removed during a dispatch can be
// added again before that dispatch ends.
bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    auto matches = [delegate](const Handler& h) { return h.delegate == delegate && !h.removed; };
    return std::any_of(handlers.begin(), handlers.end(), matches) || std::any_of(toAdd.begin(), toAdd.end(), matches);
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    add(delegate, priority, true, swallows);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    add(delegate, priority, false, false);
}

void TouchDispatcher::add(TouchDelegate* delegate, int priority, bool targeted, bool swallows) {
    if (!delegate || isRegistered(delegate)) return;
    delegate->touchDelegateRef()->retain();
    toAdd.push_back({delegate, priority, targeted, swallows, nextOrder++, false, {}});
    if (!dispatching) applyPending();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    // The waiting list is searched first: a delegate removed and added again within one dispatch
    // is in both lists, and the waiting entry is the current one.
    for (auto it = toAdd.begin(); it != toAdd.end(); ++it) {
        if (it->delegate == delegate) {
            toAdd.erase(it);
            delegate->touchDelegateRef()->release();
            return;
        }
    }
    for (Handler& h : handlers) {
        if (h.delegate != delegate || h.removed) continue;
        h.removed = true;
        if (!dispatching) applyPending();
        return;
    }
}

// Unlike removeDelegate(), this also visits handlers already marked as removed. Their pointer must
// be cleared too, or applyPending() would release an object that is being destroyed.
void TouchDispatcher::forgetDelegate(TouchDelegate* delegate) {
    toAdd.erase(std::remove_if(toAdd.begin(), toAdd.end(), [delegate](const Handler& h) { return h.delegate == delegate; }),
                toAdd.end());
    for (Handler& h : handlers) {
        if (h.delegate != delegate) continue;
        h.removed = true;
        h.delegate = nullptr; // being destroyed: nothing to release
    }
    if (!dispatching) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
    // Delivery checks this flag, so during a dispatch the remaining handlers stop receiving at
    // once.
    for (Handler& h : handlers) h.removed = true;
    std::vector<Handler> pending;
    // Emptied before the releases, because a delegate's teardown may call back and change toAdd.
    pending.swap(toAdd);
    for (Handler& h : pending) h.delegate->touchDelegateRef()->release();
    if (!dispatching) applyPending();
}

void TouchDispatcher::applyPending() {
    std::vector<TouchDelegate*> released;
    // Gathered before the erase, which discards the handlers and their pointers with them.
    for (Handler& h : handlers)
        if (h.removed && h.delegate) released.push_back(h.delegate);
    handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [](const Handler& h) { return h.removed; }),
                   handlers.end());
    std::vector<Handler> adding;
    adding.swap(toAdd);
    for (Handler& h : adding) {
        // upper_bound places a newcomer after its equals: with priorities 0, 5, 5 a new 5 goes to
        // the end and a new 0 to index 1.
        auto at = std::upper_bound(handlers.begin(), handlers.end(), h.priority,
                                   [](int p, const Handler& other) { return p < other.priority; });
        handlers.insert(at, std::move(h));
    }
    // Released last: a release may destroy the delegate, whose teardown may call back in here.
    for (TouchDelegate* d : released) d->touchDelegateRef()->release();
}

Touch* TouchDispatcher::findLive(int id) const {
    for (Touch* t : live)
        if (t->getId() == id) return t;
    return nullptr;
}

void TouchDispatcher::touchBegan(int id, const Point& location) {
    if (Touch* old = findLive(id)) { // a lost "up": close the old touch first
        dispatch(Cancelled, {old});
        finishTouch(old);
    }
    Touch* touch = new Touch(id, location);
    live.push_back(touch);
    dispatch(Began, {touch});
}

void TouchDispatcher::touchMoved(int id, const Point& location) {
    Touch* touch = findLive(id);
    if (!touch) return;
    // Moved before the dispatch, so delegates see the new position and the one before it.
    touch->moveTo(location);
    dispatch(Moved, {touch});
}

void TouchDispatcher::touchEnded(int id, const Point& location) {
    Touch* touch = findLive(id);
    if (!touch) return;
    touch->moveTo(location);
    dispatch(Ended, {touch});
    finishTouch(touch);
}

void TouchDispatcher::touchCancelled(int id, const Point& location) {
    Touch* touch = findLive(id);
    if (!touch) return;
    touch->moveTo(location);
    dispatch(Cancelled, {touch});
    finishTouch(touch);
}

void TouchDispatcher::cancelAllTouches() {
    // Takes the front each time instead of iterating, since finishTouch() erases from this list.
    while (!live.empty()) {
        Touch* touch = live.front();
        dispatch(Cancelled, {touch});
        finishTouch(touch);
    }
}

// Claims are bare pointers, so they are dropped from all handlers before the release, which may
// destroy the touch.
void TouchDispatcher::finishTouch(Touch* touch) {
    live.erase(std::remove(live.begin(), live.end(), touch), live.end());
    for (Handler& h : handlers) h.claimed.erase(std::remove(h.claimed.begin(), h.claimed.end(), touch), h.claimed.end());
    touch->release();
}

// Tells whether the handler took the touch. At Began the delegate decides, and a yes is recorded
// as a claim; later phases reach only handlers holding that claim.
bool TouchDispatcher::deliverTargeted(Handler& h, Phase phase, Touch* touch) {
    if (phase == Began) {
        if (!h.delegate->touchBegan(touch)) return false;
        // The delegate may have unregistered itself inside touchBegan, and then it gets no claim.
        if (!h.removed) h.claimed.push_back(touch);
        return true;
    }
    auto it = std::find(h.claimed.begin(), h.claimed.end(), touch);
    if (it == h.claimed.end()) return false;
    if (phase == Moved) {
        h.delegate->touchMoved(touch);
        return true;
    }
    // Erased before the callback, which could change the claims and leave the iterator invalid.
    h.claimed.erase(it);
    if (phase == Ended)
        h.delegate->touchEnded(touch);
    else
        h.delegate->touchCancelled(touch);
    return true;
}

void TouchDispatcher::deliverStandard(Handler& h, Phase phase, const std::vector<Touch*>& touches) {
    switch (phase) {
    case Began: h.delegate->touchesBegan(touches); break;
    case Moved: h.delegate->touchesMoved(touches); break;
    case Ended: h.delegate->touchesEnded(touches); break;
    case Cancelled: h.delegate->touchesCancelled(touches); break;
    }
}

// Takes the touches by value because swallowing removes them from the list. If a handler of
// priority 0 claims and swallows a touch, one of priority 5 and the standard handlers are not
// offered it.
void TouchDispatcher::dispatch(Phase phase, std::vector<Touch*> touches) {
    ++dispatching;
    // Adds wait until the dispatch is over, so the list does not move under us.
    for (size_t i = 0; i < handlers.size() && !touches.empty(); ++i) {
        Handler& h = handlers[i];
        if (!h.targeted) continue;
        // A copy to loop over, as swallowing erases from `touches` meanwhile.
        const std::vector<Touch*> offered = touches;
        for (Touch* touch : offered) {
            if (h.removed) break;
            if (deliverTargeted(h, phase, touch) && h.swallows)
                touches.erase(std::remove(touches.begin(), touches.end(), touch), touches.end());
        }
    }
    for (size_t i = 0; i < handlers.size() && !touches.empty(); ++i) {
        Handler& h = handlers[i];
        if (!h.targeted && !h.removed) deliverStandard(h, phase, touches);
    }
    // A callback may start another dispatch, so this counts depth and only the outermost one
    // applies the changes.
    if (--dispatching == 0) applyPending();
}

} // namespace eng
