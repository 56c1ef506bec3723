#pragma once
#include "runtime/engine/Action.h"

namespace eng {

// Makes its node visible, at once.
class Reveal : public Action {
public:
    static Reveal* create();
    void update(float t) override;

private:
    Reveal() : Action(0.f) {}
};

} // namespace eng
