#pragma once
#include "libs/GuiSystem2/Event.h"

// A value that ramps from 0 to 1 by a tenth each update and tells once when it has arrived.
class Fader {
public:
    Event<Fader*> Arrived;

    void update() {
        if (steps >= kSteps) return;
        ++steps;
        if (steps == kSteps) Arrived(this);
    }
    float getValue() const { return static_cast<float>(steps) / kSteps; }
    bool hasArrived() const { return steps >= kSteps; }

private:
    // Counted in whole steps, so that the value reaches 1 exactly.
    static constexpr int kSteps = 10;
    int steps = 0;
};
