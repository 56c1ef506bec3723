#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace eng {

class SpriteFrame;

// Frames by name; the cache holds one reference to each.
class SpriteFrameCache {
public:
    static SpriteFrameCache* get();

    void add(SpriteFrame* frame, const std::string& name);
    // Null when absent.
    SpriteFrame* find(const std::string& name) const;
    // Drops the frames nothing but the cache holds.
    void removeUnused();
    void removeAll();
    size_t size() const { return frames.size(); }

private:
    std::map<std::string, SpriteFrame*> frames;
};

} // namespace eng
