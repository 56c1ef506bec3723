#pragma once
#include <string>

#include "runtime/engine/Image.h"
#include "runtime/engine/Ref.h"

namespace eng {

// An off-screen target: what is drawn between begin() and end() goes into it instead of the
// screen, and end() keeps a copy of the pixels. Without a GL context, or where the driver has no
// off-screen targets, nothing is drawn and the copy stays transparent.
class RenderTexture : public Ref {
public:
    // Sizes in pixels.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    // Starts drawing into the target, cleared to transparent.
    void begin();
    // Back to the screen; the pixels drawn are kept.
    void end();
    // Rows from the top.
    const Image& getImage() const { return pixels; }
    bool canDraw() const { return framebuffer != 0; }
    // Writes the kept pixels as a PNG into the writable folder; false, with a warning, when it cannot.
    bool saveToFile(const std::string& fileName) const;

private:
    RenderTexture(int width, int height);

    Image pixels;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    int previousFramebuffer = 0;
    int previousViewport[4] = {0, 0, 0, 0};
    bool drawing = false;
};

} // namespace eng
