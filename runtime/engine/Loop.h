#pragma once
#include "runtime/engine/WrappingAction.h"

namespace eng {

// Runs another action again and again, each pass starting where the last one ended.
class Loop : public WrappingAction {
public:
    static Loop* create(Action* inner);
    void step(float dt) override;
    void update(float) override {}
    bool hasEnded() const override { return false; }

private:
    explicit Loop(Action* inner);
};

} // namespace eng
