/*
 * Bends the progress before handing it to the inner action, whose duration it shares.
 */
#include "runtime/engine/SmoothEnds.h"

#include <cmath>

#include "runtime/engine/EngineLog.h"

namespace eng {

SmoothEnds* SmoothEnds::create(Action* inner, float rate) {
    if (!inner) {
        EngineLog::warn("SmoothEnds::create: null action");
        return nullptr;
    }
    SmoothEnds* e = new SmoothEnds(inner, rate);
    e->autorelease();
    return e;
}

SmoothEnds::SmoothEnds(Action* a, float r) : WrappingAction(a, a->getDuration()), rate(r) {}

void SmoothEnds::update(float t) { inner->update(ease(t, rate)); }

float SmoothEnds::ease(float t, float r) {
    t *= 2.f;
    // The halves mirror each other and meet at 0.5. With a rate of 2, 0.25 gives 0.125 and 0.75
    // gives 0.875.
    if (t < 1.f) return 0.5f * std::pow(t, r);
    return 1.f - 0.5f * std::pow(2.f - t, r);
}

} // namespace eng
