#pragma once
#include "runtime/engine/Geometry.h"

namespace eng {

// The GL surface the host made: its size in pixels and whether frames can be drawn on it.
class View {
public:
    static View* shared();

    void setFrameSize(float width, float height) { frame = Size(width, height); }
    const Size& getFrameSize() const { return frame; }
    // The host says so once a GL context is current; without one nothing is drawn.
    void setCanDraw(bool can) { drawable = can; }
    bool canDraw() const { return drawable; }

private:
    Size frame;
    bool drawable = false;
};

} // namespace eng
