#pragma once
#include "runtime/engine/WrappingAction.h"

namespace eng {

// Runs another action with its progress eased: slow at both ends, by the power `rate`.
class SmoothEnds : public WrappingAction {
public:
    static SmoothEnds* create(Action* inner, float rate);
    void update(float t) override;

    static float ease(float t, float rate);

private:
    SmoothEnds(Action* inner, float rate);
    float rate;
};

} // namespace eng
