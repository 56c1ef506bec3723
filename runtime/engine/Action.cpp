#include "runtime/engine/Action.h"

#include <algorithm>

namespace eng {

namespace {
// Frame times are sums of rounded floats; a tenth of a millisecond is far below one frame.
const double kTolerance = 1e-4;
} // namespace

void Action::begin(Node* t) {
    target = t;
    elapsed = 0.0;
}

void Action::stop() { target = nullptr; }

void Action::step(float dt) {
    elapsed += dt;
    update(static_cast<float>(progressOf(elapsed)));
}

bool Action::hasEnded() const { return elapsed + kTolerance >= duration; }

double Action::overshoot() const { return std::max(0.0, elapsed - duration); }

double Action::progressOf(double seconds) const {
    if (duration <= 0.f || seconds + kTolerance >= duration) return 1.0;
    return std::max(0.0, seconds / duration);
}

} // namespace eng
