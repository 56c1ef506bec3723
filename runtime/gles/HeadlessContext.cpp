/*
 * Makes a GL ES 1 context that draws into a pbuffer, so that frames can be drawn and read with no
 * display. create() builds display, config, surface and context in that order and makes them
 * current; a step that fails goes through fail(), which keeps the reason and releases what was
 * made. A second pbuffer of the same size can be added after create(), and a subclass then moves
 * reading and drawing between the two while the one context stays.
 */
#include "runtime/gles/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <cstdio>
#include <utility>

namespace gles {

namespace {

EGLDisplay surfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY) return d;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

std::string eglErrorText() {
    char text[32];
    std::snprintf(text, sizeof text, "EGL error 0x%04x", eglGetError());
    return text;
}

} // namespace

HeadlessContext::~HeadlessContext() { destroy(); }

bool HeadlessContext::fail(const std::string& what) {
    // The error is read before destroy(), whose own EGL calls would replace it.
    failure = what + ": " + eglErrorText();
    destroy();
    return false;
}

bool HeadlessContext::create(int width, int height) {
    destroy();
    w = width;
    h = height;
    ended = 0;
    display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY) return fail("no EGL display");
    if (!eglInitialize(display, nullptr, nullptr)) {
        // destroy() returns at once on a null display, so no EGL call is made on one that was
        // never initialised.
        display = nullptr;
        return fail("eglInitialize");
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("eglBindAPI");
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                                    EGL_RED_SIZE,     8,              EGL_GREEN_SIZE,      8,
                                    EGL_BLUE_SIZE,    8,              EGL_ALPHA_SIZE,      8,
                                    EGL_DEPTH_SIZE,   16,             EGL_NONE};
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count is checked too.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) return fail("no GL ES 1 config");
    const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
    if (surface == EGL_NO_SURFACE) return fail("eglCreatePbufferSurface");
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        context = nullptr;
        return fail("eglCreateContext");
    }
    if (!eglMakeCurrent(display, surface, surface, context)) return fail("eglMakeCurrent");
    noteRenderer();
    return true;
}

void HeadlessContext::destroy() {
    if (!display) return;
    // EGL puts off destroying a context or surface that is still current, so they are released
    // from the thread first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context) eglDestroyContext(display, context);
    if (surface) eglDestroySurface(display, surface);
    if (other) eglDestroySurface(display, other);
    // The display stays initialised: terminating it unloads the driver, whose few
    // process-long allocations would then show up as leaks with no stack.
    display = config = surface = other = context = nullptr;
}

// Needs a successful create(), whose display, config and size it uses. A failure destroys the
// whole context, not just the second pbuffer.
bool HeadlessContext::addSecondFrame() {
    const EGLint surfaceAttribs[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
    other = eglCreatePbufferSurface(display, config, surfaceAttribs);
    if (other != EGL_NO_SURFACE) return true;
    other = nullptr;
    return fail("eglCreatePbufferSurface");
}

void HeadlessContext::readOtherFrame(bool fromOther) {
    // Drawing stays on the same pbuffer; only the source of glReadPixels changes.
    eglMakeCurrent(display, surface, fromOther ? other : surface, context);
}

void HeadlessContext::drawIntoOtherFrame() {
    // Swapping the pointers keeps surface as the one being drawn, which endFrame() and
    // readOtherFrame() rely on.
    std::swap(surface, other);
    eglMakeCurrent(display, surface, surface, context);
}

void HeadlessContext::endFrame() {
    if (!context) return;
    // A pbuffer has no back buffer to show, so the swap alone may leave the commands queued: flush them too.
    eglSwapBuffers(display, surface);
    glFlush();
    ++ended;
}

} // namespace gles
