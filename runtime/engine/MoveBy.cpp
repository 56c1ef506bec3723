/*
 * Moves a node by setting its noted start position plus a fraction of the offset.
 */
#include "runtime/engine/MoveBy.h"

#include "runtime/engine/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Point& offset) {
    MoveBy* m = new MoveBy(duration, offset);
    m->autorelease();
    return m;
}

void MoveBy::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    if (target) start = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from the start, so rounding does not build up: from (3, 0) by (10, 0), t 0.5 gives
    // (8, 0).
    if (target) target->setPosition(start + offset * t);
}

} // namespace eng
