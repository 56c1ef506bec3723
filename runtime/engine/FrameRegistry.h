#pragma once
#include <cstddef>
#include <string>

#include "runtime/engine/NamedRefs.h"
#include "runtime/engine/TextureFrame.h"

namespace eng {

// Frames by name; the cache holds one reference to each.
class FrameRegistry {
public:
    static FrameRegistry* get();

    void add(TextureFrame* frame, const std::string& name) {
        if (frame) frames.add(frame, name);
    }
    // Null when absent.
    TextureFrame* find(const std::string& name) const { return frames.find(name); }
    // Drops the frames nothing but the cache holds.
    void removeUnused() {
        frames.removeIf([](const TextureFrame& f) { return f.refCount() == 1; });
    }
    void removeAll() { frames.clear(); }
    size_t size() const { return frames.size(); }

private:
    NamedRefs<TextureFrame> frames;
};

} // namespace eng
