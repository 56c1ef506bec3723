#pragma once
#include <cstddef>
#include <string>

#include "runtime/engine/NamedRefs.h"
#include "runtime/engine/SpriteFrame.h"

namespace eng {

// Frames by name; the cache holds one reference to each.
class SpriteFrameCache {
public:
    static SpriteFrameCache* get();

    void add(SpriteFrame* frame, const std::string& name) {
        if (frame) frames.add(frame, name);
    }
    // Null when absent.
    SpriteFrame* find(const std::string& name) const { return frames.find(name); }
    // Drops the frames nothing but the cache holds.
    void removeUnused() {
        frames.removeIf([](const SpriteFrame& f) { return f.refCount() == 1; });
    }
    void removeAll() { frames.clear(); }
    size_t size() const { return frames.size(); }

private:
    NamedRefs<SpriteFrame> frames;
};

} // namespace eng
