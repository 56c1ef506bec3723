/*
 * Holds the one shared frame cache, built on first use.
 */
#include "runtime/engine/SpriteFrameCache.h"

namespace eng {

SpriteFrameCache* SpriteFrameCache::get() {
    static SpriteFrameCache cache;
    return &cache;
}

} // namespace eng
