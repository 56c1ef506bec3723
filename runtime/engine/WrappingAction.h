#pragma once
#include "runtime/engine/Action.h"

namespace eng {

// An action that drives another one, holding it and starting and stopping it with itself.
class WrappingAction : public Action {
public:
    ~WrappingAction() override;
    void begin(Node* target) override;
    void stop() override;

protected:
    WrappingAction(Action* inner, float duration);
    Action* inner;
};

} // namespace eng
