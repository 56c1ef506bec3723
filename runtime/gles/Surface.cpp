/*
 * Reads the current context's pixels back into an image, top row first, and keeps its GL version
 * text; with no context the image is returned unread.
 */
#include "runtime/gles/Surface.h"

#include <GLES/gl.h>

namespace gles {

eng::Image Surface::readFrame() const {
    eng::Image frame(w, h);
    if (!isCurrent()) return frame;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    frame.flipVertically(); // GL reads from the bottom row up
    return frame;
}

void Surface::noteRenderer() {
    const GLubyte* version = glGetString(GL_VERSION);
    renderer = version ? reinterpret_cast<const char*>(version) : "";
}

} // namespace gles
