#pragma once
#include "runtime/engine/WrappingAction.h"

namespace eng {

// Runs another action again and again, each pass starting where the last one ended.
class RepeatForever : public WrappingAction {
public:
    static RepeatForever* create(Action* inner);
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(Action* inner);
};

} // namespace eng
