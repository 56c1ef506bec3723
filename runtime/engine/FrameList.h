#pragma once
#include <cstddef>
#include <vector>

#include "runtime/engine/Ref.h"

namespace eng {

class TextureFrame;

// An ordered list of frames holding one reference to each entry.
class FrameList : public Ref {
public:
    // New, not autoreleased: the caller releases it.
    static FrameList* create() { return new FrameList(); }
    ~FrameList() override;

    void add(TextureFrame* frame);
    size_t size() const { return frames.size(); }
    TextureFrame* at(size_t i) const { return i < frames.size() ? frames[i] : nullptr; }

private:
    FrameList() = default;
    std::vector<TextureFrame*> frames;
};

} // namespace eng
