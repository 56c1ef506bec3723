#pragma once
#include "runtime/engine/Action.h"
#include "runtime/engine/Geometry.h"

namespace eng {

// Moves its node by an offset over a duration, in a straight line.
class MoveBy : public Action {
public:
    static MoveBy* create(float duration, const Point& offset);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveBy(float duration, const Point& offset) : Action(duration), offset(offset) {}
    Point offset;
    Point start;
};

} // namespace eng
