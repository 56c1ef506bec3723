/*
 * Draws into a GL texture through a framebuffer object and copies the result into an Image. The
 * constructor makes the texture and the framebuffer; begin saves the current binding and viewport
 * and switches to the target, and end reads the pixels and switches back. A framebuffer of 0 marks
 * a target that cannot draw: begin then leaves the drawing flag unset, which makes end do nothing
 * as well. saveToFile works from the copied pixels alone, so it needs no GL.
 */
#include "runtime/engine/RenderTexture.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include "runtime/engine/Director.h"
#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/FrameCover.h"
#include "runtime/engine/View.h"

namespace eng {

namespace {

// The off-screen entry points are an extension of GL ES 1: looked up, not linked.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSOESPROC gen = nullptr;
    PFNGLDELETEFRAMEBUFFERSOESPROC remove = nullptr;
    PFNGLBINDFRAMEBUFFEROESPROC bind = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DOESPROC attach = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC status = nullptr;

    bool complete() const { return gen && remove && bind && attach && status; }
};

// Looks the entry points up once, on the first call, and keeps the result. The constructor asks
// the view first, so the lookup waits until drawing is possible.
const FramebufferCalls& calls() {
    static const FramebufferCalls found = [] {
        FramebufferCalls c;
        c.gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSOESPROC>(eglGetProcAddress("glGenFramebuffersOES"));
        c.remove = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSOESPROC>(eglGetProcAddress("glDeleteFramebuffersOES"));
        c.bind = reinterpret_cast<PFNGLBINDFRAMEBUFFEROESPROC>(eglGetProcAddress("glBindFramebufferOES"));
        c.attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DOESPROC>(eglGetProcAddress("glFramebufferTexture2DOES"));
        c.status =
            reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSOESPROC>(eglGetProcAddress("glCheckFramebufferStatusOES"));
        return c;
    }();
    return found;
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* target = new RenderTexture(width, height);
    target->autorelease();
    return target;
}

// A size below 1 becomes 1, so the image and the texture are never empty or negative.
RenderTexture::RenderTexture(int width, int height) : pixels(width > 0 ? width : 1, height > 0 ? height : 1) {
    if (!View::shared()->canDraw() || !calls().complete()) return;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The null pointer reserves storage without filling it; the contents are undefined until begin
    // clears them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The screen's framebuffer need not be number 0, so the current binding is asked for.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &previousFramebuffer);
    calls().gen(1, &framebuffer);
    calls().bind(GL_FRAMEBUFFER_OES, framebuffer);
    calls().attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, texture, 0);
    const bool ok = calls().status(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
    // Put back before the result is looked at, so that success and failure both leave the caller's
    // framebuffer bound.
    calls().bind(GL_FRAMEBUFFER_OES, static_cast<GLuint>(previousFramebuffer));
    if (ok) return;
    EngineLog::warn("RenderTexture: the driver cannot draw into a texture, nothing will be drawn");
    calls().remove(1, &framebuffer);
    // With 0 here begin returns early and the destructor does not delete the framebuffer again.
    // The texture stays until the destructor.
    framebuffer = 0;
}

RenderTexture::~RenderTexture() {
    if (!View::shared()->canDraw()) return;
    if (framebuffer) calls().remove(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
}

void RenderTexture::begin() {
    // A second begin before end would save this target's own framebuffer as the previous one, and
    // end could not find the way back.
    if (!framebuffer || drawing) return;
    drawing = true;
    // The frame's own clear goes to the frame, before the drawing turns elsewhere.
    Director::get()->clearBeforeDrawing();
    // Sprite::draw asks this cover whether it may skip a sprite; it stays suspended until end.
    FrameCover::get()->setSuspended(true);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    calls().bind(GL_FRAMEBUFFER_OES, framebuffer);
    glViewport(0, 0, pixels.width(), pixels.height());
    // The clear colour is GL state shared with other drawing, so it is read first and put back
    // after the transparent clear.
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
}

void RenderTexture::end() {
    if (!drawing) return;
    drawing = false;
    // Asks for rows without padding; an alignment of 8, for instance, would pad rows of an odd
    // width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Must come before the binding changes, as glReadPixels reads from the framebuffer bound at
    // that moment.
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    pixels.flipVertically(); // GL reads from the bottom row up
    calls().bind(GL_FRAMEBUFFER_OES, static_cast<GLuint>(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    FrameCover::get()->setSuspended(false);
}

bool RenderTexture::saveToFile(const std::string& fileName) const {
    const std::string folder = Files::get()->writablePath();
    if (folder.empty() || fileName.empty()) {
        EngineLog::warn("RenderTexture: cannot save \"" + fileName + "\" in the writable folder");
        return false;
    }
    std::string error;
    if (pixels.savePng(folder + "/" + fileName, &error)) return true;
    EngineLog::warn("RenderTexture: saving " + fileName + " failed: " + error);
    return false;
}

} // namespace eng
