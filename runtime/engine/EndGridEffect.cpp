/*
 * Creates the zero-length action already autoreleased; a caller keeps it by retaining it.
 */
#include "runtime/engine/EndGridEffect.h"

namespace eng {

EndGridEffect* EndGridEffect::create() {
    EndGridEffect* e = new EndGridEffect();
    e->autorelease();
    return e;
}

} // namespace eng
