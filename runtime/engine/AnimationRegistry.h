#pragma once
#include <cstddef>
#include <string>

#include "runtime/engine/Animation.h"
#include "runtime/engine/NamedRefs.h"

namespace eng {

// Animations by name; the cache holds one reference to each.
class AnimationRegistry {
public:
    static AnimationRegistry* get();

    // Replaces an animation of the same name.
    void add(Animation* animation, const std::string& name);
    // Null when absent.
    Animation* find(const std::string& name) const { return animations.find(name); }
    void remove(const std::string& name) { animations.remove(name); }
    void purge() { animations.clear(); }
    size_t size() const { return animations.size(); }

private:
    NamedRefs<Animation> animations;
};

} // namespace eng
