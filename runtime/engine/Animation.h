#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/engine/NamedRefs.h"
#include "runtime/engine/Ref.h"

namespace eng {

class FrameList;
class SpriteFrame;

// Frames shown one after another, each for the same delay in seconds.
class Animation : public Ref {
public:
    // Autoreleased; the frames are copied out of the list.
    static Animation* create(const FrameList* frames, float delay);
    ~Animation() override;

    size_t frameCount() const { return frames.size(); }
    SpriteFrame* frameAt(size_t i) const { return i < frames.size() ? frames[i] : nullptr; }
    float getDelay() const { return delay; }
    void setDelay(float d) { delay = d; }
    float duration() const { return delay * static_cast<float>(frames.size()); }

private:
    Animation(const FrameList* frames, float delay);
    std::vector<SpriteFrame*> frames;
    float delay;
};

// Animations by name; the cache holds one reference to each.
class AnimationCache {
public:
    static AnimationCache* get();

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
