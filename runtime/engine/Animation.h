#pragma once
#include <cstddef>
#include <vector>

#include "runtime/engine/Ref.h"

namespace eng {

class FrameList;
class TextureFrame;

// Frames shown one after another, each for the same delay in seconds.
class Animation : public Ref {
public:
    // Autoreleased; the frames are copied out of the list.
    static Animation* create(const FrameList* frames, float delay);
    ~Animation() override;

    size_t frameCount() const { return frames.size(); }
    TextureFrame* frameAt(size_t i) const { return i < frames.size() ? frames[i] : nullptr; }
    float getDelay() const { return delay; }
    void setDelay(float d) { delay = d; }
    float duration() const { return delay * static_cast<float>(frames.size()); }

private:
    Animation(const FrameList* frames, float delay);
    std::vector<TextureFrame*> frames;
    float delay;
};

} // namespace eng
