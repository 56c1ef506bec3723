#pragma once
#include <cstddef>
#include <vector>

#include "runtime/engine/Geometry.h"
#include "runtime/engine/Ref.h"

namespace eng {

class Texture;

// A rectangle of a texture, in points, that a sprite can show.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rectInPoints);
    SpriteFrame(Texture* texture, const Rect& rectInPoints);
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture; }
    const Rect& getRect() const { return rect; }

private:
    Texture* texture;
    Rect rect;
};

// An ordered list of frames holding one reference to each entry.
class FrameList : public Ref {
public:
    // New, not autoreleased: the caller releases it.
    static FrameList* create() { return new FrameList(); }
    ~FrameList() override;

    void add(SpriteFrame* frame);
    size_t size() const { return frames.size(); }
    SpriteFrame* at(size_t i) const { return i < frames.size() ? frames[i] : nullptr; }

private:
    FrameList() = default;
    std::vector<SpriteFrame*> frames;
};

} // namespace eng
