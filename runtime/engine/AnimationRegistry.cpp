/*
 * Makes the shared registry on first use and turns null animations away with a warning before they
 * reach the name table.
 */
#include "runtime/engine/AnimationRegistry.h"

#include "runtime/engine/EngineLog.h"

namespace eng {

AnimationRegistry* AnimationRegistry::get() {
    static AnimationRegistry cache;
    return &cache;
}

void AnimationRegistry::add(Animation* animation, const std::string& name) {
    if (!animation) {
        EngineLog::warn("AnimationRegistry::add: null animation for " + name);
        return;
    }
    animations.add(animation, name);
}

} // namespace eng
