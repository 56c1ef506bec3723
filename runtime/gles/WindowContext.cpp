#include "runtime/gles/WindowContext.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Image.h"

namespace gles {

namespace {

// The part of the display a window may take; none when SDL cannot tell.
float fitFactor(int width, int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 1.f;
    return std::min({1.f, static_cast<float>(usable.w) / width, static_cast<float>(usable.h) / height});
}

// SDL's drivers with no display behind them, which it falls back to when it finds no display: a window there
// is never seen. They count as a display only when asked for by name.
bool isNoDisplay(const char* driver) {
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked) return true;
    std::stringstream names(asked);
    for (std::string name; std::getline(names, name, ',');)
        if (name == driver) return false;
    return true;
}

// Whether pixels of this format are laid out as the driver reads a frame fastest (blue, green, red, then
// alpha or nothing), the layout of a 24-bit X window's.
bool takesTheFrameAsRead(const SDL_PixelFormat* f) {
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    SDL_PixelFormatEnumToMasks(SDL_PIXELFORMAT_BGRA32, &bits, &r, &g, &b, &a);
    return f->BytesPerPixel == 4 && f->Rmask == r && f->Gmask == g && f->Bmask == b;
}

} // namespace

WindowContext::~WindowContext() { destroy(); }

bool WindowContext::fail(const std::string& what) {
    failure = what + ": " + SDL_GetError();
    destroy();
    return false;
}

unsigned WindowContext::windowId() const { return window ? SDL_GetWindowID(window) : 0; }

bool WindowContext::create(int width, int height) {
    destroy();
    // The window's own pixels, not a texture of SDL's renderer: that would draw the frame once more in GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isNoDisplay(driver)) {
        failure = std::string("no display: SDL would open an invisible window on its \"") + driver +
                  "\" driver (SDL_VIDEODRIVER=" + driver + " asks for that)";
        return false;
    }
    if (!HeadlessContext::create(width, height) || !addSecondFrame()) return false;
    factor = fitFactor(width, height);
    const int windowW = std::max(1, static_cast<int>(std::lround(width * factor)));
    const int windowH = std::max(1, static_cast<int>(std::lround(height * factor)));
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH, 0);
    if (!window) return fail("no window");
    if (!SDL_GetWindowSurface(window)) return fail("no pixels for the window");
    return true;
}

void WindowContext::show() {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown) {
        if (!warned) eng::EngineLog::warn(std::string("the window shows no frames: ") + SDL_GetError());
        warned = true;
        return;
    }
    // The frame is read straight into the window's pixels when they are its size and layout; otherwise into
    // a picture of its own, which SDL then shrinks or converts into the window's.
    const bool sameLayout = takesTheFrameAsRead(shown->format);
    const bool direct = sameLayout && shown->w == w && shown->h == h && shown->pitch == w * 4;
    if (!direct && !staging) {
        const Uint32 layout = sameLayout ? shown->format->format : Uint32{SDL_PIXELFORMAT_BGRA32};
        staging = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, layout);
        if (!staging) return;
        SDL_SetSurfaceBlendMode(staging, SDL_BLENDMODE_NONE);
    }
    SDL_Surface* frame = direct ? shown : staging;
    glReadPixels(0, 0, w, h, GL_BGRA_EXT, GL_UNSIGNED_BYTE, frame->pixels);
    eng::Image::flipRows(static_cast<uint8_t*>(frame->pixels), static_cast<size_t>(frame->pitch), h);
    if (!direct) {
        // Shrinking smoothly needs both in one layout; SDL's converting blit takes the nearest pixel.
        if (frame->format->format == shown->format->format)
            SDL_SoftStretchLinear(frame, nullptr, shown, nullptr);
        else
            SDL_BlitScaled(frame, nullptr, shown, nullptr);
    }
    SDL_UpdateWindowSurface(window);
}

// Each frame is drawn into the pbuffer that does not hold the frame waiting to be shown.
void WindowContext::beginFrame() {
    if (held) drawIntoOtherFrame();
}

void WindowContext::endFrame() {
    if (!isCurrent()) return;
    // The frame goes to the renderer's threads while the one before, drawn by now, is shown: the game draws
    // on meanwhile as it does with no display, and the window shows each frame one frame late. Until the
    // next frame begins, reading the surface (a screenshot) reads this frame.
    glFlush();
    if (held) {
        readOtherFrame(true);
        show();
        readOtherFrame(false);
    }
    held = true;
    ++ended;
}

void WindowContext::destroy() {
    if (staging) SDL_FreeSurface(staging);
    if (window) SDL_DestroyWindow(window);
    staging = nullptr;
    window = nullptr;
    factor = 1.f;
    warned = false;
    held = false;
    HeadlessContext::destroy();
}

} // namespace gles
