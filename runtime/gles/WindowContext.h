#pragma once
#include <string>

#include "runtime/gles/Surface.h"

struct SDL_Window;

namespace gles {

// A GL ES 1.1 context in a desktop window (SDL2), swapped with vsync. A window taller or wider than the
// display's usable area is shrunk to fit it: the game then draws off-screen at its own surface size, and
// each frame is shown scaled, so the game never sees the difference.
class WindowContext : public Surface {
public:
    // Without vsync the frames are swapped as soon as they are drawn.
    WindowContext(const std::string& title, bool vsync) : title(title), vsync(vsync) {}
    ~WindowContext() override;

    bool create(int width, int height) override;
    void destroy() override;
    bool isCurrent() const override { return context != nullptr; }
    void endFrame() override;

    // Window pixels per surface pixel: 1, or less when the window was shrunk to fit the display.
    float scale() const { return factor; }
    // The window's id in SDL's events.
    unsigned windowId() const;

private:
    bool fail(const std::string& what);
    bool createScaledTarget();
    void showScaled();

    std::string title;
    bool vsync;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    // Only when scaled: the context that draws the off-screen frame into the window, with its own state.
    void* presenter = nullptr;
    unsigned framebuffer = 0;
    unsigned texture = 0;
    int textureW = 0;
    int textureH = 0;
    float factor = 1.f;
};

} // namespace gles
