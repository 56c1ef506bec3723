#include "runtime/engine/Animation.h"

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/SpriteFrame.h"

namespace eng {

Animation* Animation::create(const FrameList* frames, float delay) {
    Animation* a = new Animation(frames, delay);
    a->autorelease();
    return a;
}

Animation::Animation(const FrameList* list, float d) : delay(d) {
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        SpriteFrame* f = list->at(i);
        f->retain();
        frames.push_back(f);
    }
}

Animation::~Animation() {
    for (SpriteFrame* f : frames) f->release();
}

AnimationCache* AnimationCache::get() {
    static AnimationCache cache;
    return &cache;
}

void AnimationCache::add(Animation* animation, const std::string& name) {
    if (!animation) {
        EngineLog::warn("AnimationCache::add: null animation for " + name);
        return;
    }
    animations.add(animation, name);
}

} // namespace eng
