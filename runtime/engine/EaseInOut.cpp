/*
 * Bends the progress handed to the wrapped action along two mirrored power curves that meet at
 * 0.5.
 */
#include "runtime/engine/EaseInOut.h"

#include <cmath>

#include "runtime/engine/EngineLog.h"

namespace eng {

EaseInOut* EaseInOut::create(Action* inner, float rate) {
    if (!inner) {
        EngineLog::warn("EaseInOut::create: null action");
        return nullptr;
    }
    EaseInOut* e = new EaseInOut(inner, rate);
    e->autorelease();
    return e;
}

EaseInOut::EaseInOut(Action* a, float r) : WrappingAction(a, a->getDuration()), rate(r) {}

void EaseInOut::update(float t) { inner->update(ease(t, rate)); }

float EaseInOut::ease(float t, float r) {
    t *= 2.f;
    // At rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
    if (t < 1.f) return 0.5f * std::pow(t, r);
    return 1.f - 0.5f * std::pow(2.f - t, r);
}

} // namespace eng
