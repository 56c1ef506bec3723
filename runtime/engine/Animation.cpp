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
    animation->retain();
    remove(name);
    animations[name] = animation;
}

Animation* AnimationCache::find(const std::string& name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : it->second;
}

void AnimationCache::remove(const std::string& name) {
    auto it = animations.find(name);
    if (it == animations.end()) return;
    it->second->release();
    animations.erase(it);
}

void AnimationCache::purge() {
    for (auto& entry : animations) entry.second->release();
    animations.clear();
}

} // namespace eng
