#pragma once
#include "runtime/engine/Action.h"
#include "runtime/engine/Geometry.h"

namespace eng {

// Moves its node by an offset over a duration, in a straight line.
class Glide : public Action {
public:
    static Glide* create(float duration, const Point& offset);
    void begin(Node* target) override;
    void update(float t) override;

private:
    Glide(float duration, const Point& offset) : Action(duration), offset(offset) {}
    Point offset;
    Point start;
};

} // namespace eng
