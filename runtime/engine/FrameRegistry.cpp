/*
 * Hands out the one registry, built on the first call.
 */
#include "runtime/engine/FrameRegistry.h"

namespace eng {

FrameRegistry* FrameRegistry::get() {
    static FrameRegistry cache;
    return &cache;
}

} // namespace eng
