#pragma once
#include <string>

#include "runtime/engine/Image.h"

namespace gles {

// A GL ES 1.1 context with somewhere to draw: a pbuffer with no display, or a window.
class Surface {
public:
    Surface() = default;
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The game's surface size in pixels; false, with the reason in error(), when no context can be had.
    virtual bool create(int width, int height) = 0;
    virtual void destroy() = 0;
    virtual bool isCurrent() const = 0;
    const std::string& error() const { return failure; }
    int width() const { return w; }
    int height() const { return h; }

    // Before a frame that is drawn: a surface that shows each frame while the next is drawn picks where it goes.
    virtual void beginFrame() {}
    // Ends a drawn frame: shows it, so that the driver's queue of commands does not grow without bound.
    virtual void endFrame() = 0;
    // Frames ended since the context was made.
    long framesEnded() const { return ended; }

    // The frame as drawn so far at the game's surface size, rows from the top.
    eng::Image readFrame() const;
    bool saveFrame(const std::string& pngPath) const { return readFrame().savePng(pngPath); }
    const std::string& rendererName() const { return renderer; }

protected:
    // Keeps the context's GL version for rendererName().
    void noteRenderer();

    int w = 0;
    int h = 0;
    long ended = 0;
    std::string failure;
    std::string renderer;
};

} // namespace gles
