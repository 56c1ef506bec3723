/*
 * Sets the target visible on each update; without a target it does nothing.
 */
#include "runtime/engine/Show.h"

#include "runtime/engine/Node.h"

namespace eng {

Show* Show::create() {
    Show* s = new Show();
    s->autorelease();
    return s;
}

void Show::update(float) {
    if (target) target->setVisible(true);
}

} // namespace eng
