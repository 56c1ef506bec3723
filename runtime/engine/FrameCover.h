#pragma once
#include <vector>

#include "runtime/engine/Transform.h"

namespace eng {

// Boxes of the frame's pixels that pictures drawn later in the frame replace with opaque ones. What is drawn
// before them wholly inside one of them would be overwritten to the last bit, so it can be left out: the
// software renderer then fills fewer pixels for the same picture.
class FrameCover {
public:
    // Window pixels from the bottom-left corner, whole numbers: a pixel is inside when its centre is.
    struct Box {
        float minX, minY, maxX, maxY;
    };
    // What draws covering pictures late in the frame, asked for its boxes before the frame's drawing starts.
    class Source {
    public:
        virtual ~Source() = default;
        virtual void coverFrame(FrameCover* cover) = 0;
    };

    static FrameCover* get();

    void addSource(Source* source);
    void removeSource(Source* source);
    // At the start of a frame's drawing: the boxes of every source, none of an earlier frame's.
    void gather();
    // The covering pictures are being drawn: what follows is not beneath them.
    void clear() { boxes.clear(); }
    // Drawing into another target than the frame: nothing is covered there.
    void setSuspended(bool on) { suspended = on; }
    bool isEmpty() const { return suspended || boxes.empty(); }
    const std::vector<Box>& getBoxes() const { return boxes; }

    // The pixels whose centres lie well inside the area (pixels), as a box; false when there are none.
    static bool innerPixels(float minX, float minY, float maxX, float maxY, Box* out);
    // For an opaque, upright rectangle drawn later: the pixels it fills.
    void add(float minX, float minY, float maxX, float maxY);
    // Whether every pixel whose centre the area (pixels) may reach lies in one box of the list.
    static bool hides(const std::vector<Box>& boxes, float minX, float minY, float maxX, float maxY);
    bool hides(float minX, float minY, float maxX, float maxY) const {
        return !suspended && hides(boxes, minX, minY, maxX, maxY);
    }
    // Whether the shape of `count` points (x, y after each other) in the space `toPixels` takes to window pixels
    // is hidden.
    bool hidesShape(const Transform& toPixels, const float* points, int count) const;
    // From the current GL drawing space (model-view, projection and viewport) to window pixels; false when the
    // matrices are not a plain 2D drawing's (turned, sheared or folded flat).
    static bool toPixels(Transform* out);

    // For tests: no sources, no boxes.
    void reset();

private:
    std::vector<Source*> sources;
    std::vector<Box> boxes;
    bool suspended = false;
};

} // namespace eng
