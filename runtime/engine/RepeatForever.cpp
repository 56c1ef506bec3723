/*
 * Steps the inner action directly and starts it afresh whenever it is done, so the wrapper's own
 * duration of 0 plays no part.
 */
#include "runtime/engine/RepeatForever.h"

#include "runtime/engine/EngineLog.h"

namespace eng {

RepeatForever* RepeatForever::create(Action* inner) {
    if (!inner) {
        EngineLog::warn("RepeatForever::create: null action");
        return nullptr;
    }
    RepeatForever* r = new RepeatForever(inner);
    r->autorelease();
    return r;
}

RepeatForever::RepeatForever(Action* a) : WrappingAction(a, 0.f) {}

void RepeatForever::step(float dt) {
    inner->step(dt);
    // A pass without duration restarts once per frame, never in a loop.
    bool restartedEmpty = false;
    while (target && inner->isDone() && !restartedEmpty) {
        // Read before the restart begins a new pass. If a pass ends 0.25 s before the step does,
        // the next one starts with those 0.25 s.
        const double carry = inner->overshoot();
        restartedEmpty = inner->getDuration() <= 0.f;
        inner->startWithTarget(target);
        inner->step(static_cast<float>(carry));
    }
}

} // namespace eng
