#include "runtime/gles/WindowContext.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

namespace gles {

namespace {

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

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

template <typename Call> Call lookUp(const char* name) { return reinterpret_cast<Call>(SDL_GL_GetProcAddress(name)); }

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
    w = width;
    h = height;
    ended = 0;
    // EGL as in the headless context, rather than GLX, so the same driver paths draw both.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Video and the GL driver stay loaded once started: unloading the driver (eglTerminate) leaves its
    // few process-long allocations behind with no stack, as with the headless context.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0))
        return fail("no video");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isNoDisplay(driver)) {
        failure = std::string("no display: SDL would open an invisible window on its \"") + driver +
                  "\" driver (SDL_VIDEODRIVER=" + driver + " asks for that)";
        destroy();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    factor = fitFactor(width, height);
    const int windowW = std::max(1, static_cast<int>(std::lround(width * factor)));
    const int windowH = std::max(1, static_cast<int>(std::lround(height * factor)));
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                              SDL_WINDOW_OPENGL);
    if (!window) return fail("no window");
    context = SDL_GL_CreateContext(window);
    if (!context) return fail("no GL ES 1.1 context");
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    if (factor < 1.f && !createScaledTarget()) return false;
    noteRenderer();
    return true;
}

bool WindowContext::createScaledTarget() {
    auto gen = lookUp<PFNGLGENFRAMEBUFFERSOESPROC>("glGenFramebuffersOES");
    auto bind = lookUp<PFNGLBINDFRAMEBUFFEROESPROC>("glBindFramebufferOES");
    auto attach = lookUp<PFNGLFRAMEBUFFERTEXTURE2DOESPROC>("glFramebufferTexture2DOES");
    auto status = lookUp<PFNGLCHECKFRAMEBUFFERSTATUSOESPROC>("glCheckFramebufferStatusOES");
    if (!gen || !bind || !attach || !status) return fail("no off-screen framebuffers to scale the window");
    textureW = powerOfTwoAtLeast(w);
    textureH = powerOfTwoAtLeast(h);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureW, textureH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    gen(1, &framebuffer);
    bind(GL_FRAMEBUFFER_OES, framebuffer);
    attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, texture, 0);
    if (status(GL_FRAMEBUFFER_OES) != GL_FRAMEBUFFER_COMPLETE_OES) return fail("the off-screen frame is incomplete");
    glViewport(0, 0, w, h);
    // The presenter shares the frame's texture and keeps its own state, so the game's is never touched.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    presenter = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (!presenter) return fail("no context to show the scaled frame");
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    int drawableW = 0, drawableH = 0;
    SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
    glViewport(0, 0, drawableW, drawableH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glColor4f(1, 1, 1, 1);
    if (SDL_GL_MakeCurrent(window, context) != 0) return fail("cannot switch back to the game's context");
    return true;
}

void WindowContext::showScaled() {
    glFlush();
    SDL_GL_MakeCurrent(window, presenter);
    const GLfloat u = static_cast<GLfloat>(w) / textureW;
    const GLfloat v = static_cast<GLfloat>(h) / textureH;
    const GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    const GLfloat texels[] = {0, 0, u, 0, 0, v, u, v};
    glBindTexture(GL_TEXTURE_2D, texture);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glTexCoordPointer(2, GL_FLOAT, 0, texels);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    SDL_GL_MakeCurrent(window, context);
}

void WindowContext::endFrame() {
    if (!context) return;
    if (presenter)
        showScaled();
    else
        SDL_GL_SwapWindow(window);
    ++ended;
}

void WindowContext::destroy() {
    if (presenter) SDL_GL_DeleteContext(presenter);
    if (context) {
        SDL_GL_MakeCurrent(window, context);
        if (texture) glDeleteTextures(1, &texture);
        if (framebuffer) {
            auto remove = lookUp<PFNGLDELETEFRAMEBUFFERSOESPROC>("glDeleteFramebuffersOES");
            if (remove) remove(1, &framebuffer);
        }
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    presenter = context = nullptr;
    window = nullptr;
    framebuffer = texture = 0;
    factor = 1.f;
}

} // namespace gles
