#include "runtime/engine/Loop.h"

#include "runtime/engine/EngineLog.h"

namespace eng {

Loop* Loop::create(Action* inner) {
    if (!inner) {
        EngineLog::warn("Loop::create: null action");
        return nullptr;
    }
    Loop* r = new Loop(inner);
    r->autorelease();
    return r;
}

Loop::Loop(Action* a) : WrappingAction(a, 0.f) {}

void Loop::step(float dt) {
    inner->step(dt);
    // A pass without duration restarts once per frame, never in a loop.
    bool restartedEmpty = false;
    while (target && inner->hasEnded() && !restartedEmpty) {
        const double carry = inner->overshoot();
        restartedEmpty = inner->getDuration() <= 0.f;
        inner->begin(target);
        inner->step(static_cast<float>(carry));
    }
}

} // namespace eng
