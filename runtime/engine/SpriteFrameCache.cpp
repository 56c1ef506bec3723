#include "runtime/engine/SpriteFrameCache.h"

#include "runtime/engine/SpriteFrame.h"

namespace eng {

SpriteFrameCache* SpriteFrameCache::get() {
    static SpriteFrameCache cache;
    return &cache;
}

void SpriteFrameCache::add(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->retain();
    auto it = frames.find(name);
    if (it != frames.end()) it->second->release();
    frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    auto it = frames.find(name);
    return it == frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeUnused() {
    for (auto it = frames.begin(); it != frames.end();) {
        if (it->second->refCount() == 1) {
            it->second->release();
            it = frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeAll() {
    for (auto& entry : frames) entry.second->release();
    frames.clear();
}

} // namespace eng
