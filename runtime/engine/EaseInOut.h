#pragma once
#include "runtime/engine/WrappingAction.h"

namespace eng {

// Runs another action with its progress eased: slow at both ends, by the power `rate`.
class EaseInOut : public WrappingAction {
public:
    static EaseInOut* create(Action* inner, float rate);
    void update(float t) override;

    static float ease(float t, float rate);

private:
    EaseInOut(Action* inner, float rate);
    float rate;
};

} // namespace eng
