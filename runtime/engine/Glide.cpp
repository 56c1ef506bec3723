/*
 * Moves a node along a straight line from wherever it stands when the action begins.
 */
#include "runtime/engine/Glide.h"

#include "runtime/engine/Node.h"

namespace eng {

Glide* Glide::create(float duration, const Point& offset) {
    Glide* m = new Glide(duration, offset);
    m->autorelease();
    return m;
}

void Glide::begin(Node* t) {
    Action::begin(t);
    if (target) start = target->getPosition();
}

// Computed from the start each time, so rounding does not add up over the steps; t = 1 gives start
// plus offset.
void Glide::update(float t) {
    if (target) target->setPosition(start + offset * t);
}

} // namespace eng
