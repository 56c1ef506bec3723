#pragma once
#include "runtime/engine/Action.h"

namespace eng {

// Ends a grid effect on its node, at once. This engine draws no grid effects, so there is never
// one to end: the action only marks the end of a sequence.
class EndGridEffect : public Action {
public:
    static EndGridEffect* create();
    void update(float) override {}

private:
    EndGridEffect() : Action(0.f) {}
};

} // namespace eng
