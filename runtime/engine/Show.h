#pragma once
#include "runtime/engine/Action.h"

namespace eng {

// Makes its node visible, at once.
class Show : public Action {
public:
    static Show* create();
    void update(float t) override;

private:
    Show() : Action(0.f) {}
};

} // namespace eng
