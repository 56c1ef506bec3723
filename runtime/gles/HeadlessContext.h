#pragma once
#include <string>

#include "runtime/engine/Image.h"

namespace gles {

// A GL ES 1.1 context with no display: EGL's surfaceless platform and a pbuffer.
class HeadlessContext {
public:
    HeadlessContext() = default;
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    // False, with the reason in error(), when no context can be had.
    bool create(int width, int height);
    void destroy();
    bool isCurrent() const { return context != nullptr; }
    const std::string& error() const { return failure; }
    int width() const { return w; }
    int height() const { return h; }

    // Ends a drawn frame as a display would, so that the driver's queue of commands does not grow without bound.
    void endFrame();
    // Frames ended since the context was made.
    long framesEnded() const { return ended; }

    // The frame as drawn so far, rows from the top.
    eng::Image readFrame() const;
    bool saveFrame(const std::string& pngPath) const;
    const std::string& rendererName() const { return renderer; }

private:
    bool fail(const std::string& what);

    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
    int w = 0;
    int h = 0;
    long ended = 0;
    std::string failure;
    std::string renderer;
};

} // namespace gles
