#pragma once
#include "runtime/engine/Action.h"

namespace eng {

// Runs another action with its progress eased: slow at both ends, by the power `rate`.
class EaseInOut : public Action {
public:
    static EaseInOut* create(Action* inner, float rate);
    ~EaseInOut() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    static float ease(float t, float rate);

private:
    EaseInOut(Action* inner, float rate);
    Action* inner;
    float rate;
};

} // namespace eng
