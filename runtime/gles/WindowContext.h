#pragma once
#include <string>

#include "runtime/gles/HeadlessContext.h"

struct SDL_Surface;
struct SDL_Window;

namespace gles {

// The game's frame drawn off-screen as with no display, and shown in a desktop window (SDL2) through the
// window's own pixels, which SDL hands to the X server in shared memory: a software renderer's GL window
// would send every frame over the server's socket instead. A window taller or wider than the display's
// usable area is shrunk to fit it; the game still draws at its own surface size and never sees the
// difference.
class WindowContext : public HeadlessContext {
public:
    explicit WindowContext(const std::string& title) : title(title) {}
    ~WindowContext() override;

    bool create(int width, int height) override;
    void destroy() override;
    void beginFrame() override;
    void endFrame() override;

    // Window pixels per surface pixel: 1, or less when the window was shrunk to fit the display.
    float scale() const { return factor; }
    // The window's id in SDL's events.
    unsigned windowId() const;

private:
    bool fail(const std::string& what);
    void show();

    std::string title;
    SDL_Window* window = nullptr;
    // Only when the window's pixels cannot take the frame as read (shrunk, another layout): the frame as read.
    SDL_Surface* staging = nullptr;
    float factor = 1.f;
    bool warned = false;
    // A drawn frame waits in the other pbuffer to be shown.
    bool held = false;
};

} // namespace gles
