/*
 * Sets the target visible on each update, whatever the progress value is.
 */
#include "runtime/engine/Reveal.h"

#include "runtime/engine/Node.h"

namespace eng {

Reveal* Reveal::create() {
    Reveal* s = new Reveal();
    s->autorelease();
    return s;
}

void Reveal::update(float) {
    if (target) target->setVisible(true);
}

} // namespace eng
