#pragma once
#include "runtime/engine/Action.h"

namespace eng {

// Runs another action again and again, each pass starting where the last one ended.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* inner);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(Action* inner);
    Action* inner;
};

} // namespace eng
