#include "runtime/engine/Texture.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <vector>

#include "runtime/engine/Director.h"
#include "runtime/engine/View.h"

namespace eng {

namespace {

bool haveGL() { return View::shared()->canDraw(); }

std::vector<uint16_t> toRgba4444(const Image& image) {
    std::vector<uint16_t> out(static_cast<size_t>(image.width()) * image.height());
    const uint8_t* p = image.data();
    for (size_t i = 0; i < out.size(); ++i, p += 4)
        out[i] = static_cast<uint16_t>(((p[0] >> 4) << 12) | ((p[1] >> 4) << 8) | ((p[2] >> 4) << 4) | (p[3] >> 4));
    return out;
}

} // namespace

Texture::Texture(const Image& image, PixelFormat f, const std::string& sourceFile)
    : width(image.width()), height(image.height()), format(f), source(sourceFile), opaque(image.opaqueBlocks()) {
    upload(image);
}

Texture::Texture(Image&& image, PixelFormat f, const std::string& sourceFile, bool deferred)
    : width(image.width()), height(image.height()), format(f), source(sourceFile), opaque(image.opaqueBlocks()) {
    if (deferred && haveGL())
        pending = std::move(image);
    else
        upload(image);
}

Texture::Texture(int w, int h, PixelFormat f, const std::string& sourceFile)
    : width(w), height(h), format(f), source(sourceFile) {}

Texture::~Texture() {
    if (name && haveGL()) glDeleteTextures(1, &name);
}

Size Texture::contentSize() const {
    const float scale = Director::get()->getContentScaleFactor();
    return Size(width / scale, height / scale);
}

bool Texture::uploadPending() const {
    if (pending.empty()) return false;
    upload(pending);
    pending = Image();
    return true;
}

void Texture::upload(const Image& image) const {
    name = 0;
    if (!haveGL()) return;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == PixelFormat::RGBA4444) {
        const std::vector<uint16_t> packed = toRgba4444(image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    }
}

void Texture::reload(const Image& image) {
    pending = Image();
    width = image.width();
    height = image.height();
    opaque = image.opaqueBlocks();
    upload(image); // the old name died with the old context
}

void Texture::generateMipmap() {
    uploadPending();
    if (!name || !haveGL()) return;
    // An extension entry point: looked up, not linked.
    static const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPOESPROC>(eglGetProcAddress("glGenerateMipmapOES"));
    if (!generate) return;
    glBindTexture(GL_TEXTURE_2D, name);
    generate(GL_TEXTURE_2D);
}

void Texture::setParameters(int minFilter, int magFilter, int wrapS, int wrapT) {
    uploadPending();
    if (!name || !haveGL()) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
}

} // namespace eng
