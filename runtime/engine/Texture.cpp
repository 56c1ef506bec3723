#include "runtime/engine/Texture.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/engine/Director.h"
#include "runtime/engine/View.h"

namespace eng {

namespace {

bool haveGL() { return View::shared()->canDraw(); }

// The driver keeps a deleted texture's storage while it is still the one its last draw sampled, until a draw
// samples another: a scene's first upload would otherwise hold the old scene's atlas beside its own.
bool deletedSinceUpload = false;

// A triangle with no area changes no pixel, but its draw lets the driver drop the deleted textures. The state it
// touches is put back: a caller may have set its arrays up before asking for a texture's name.
void letGoOfDeletedTextures() {
    if (!deletedSinceUpload) return;
    deletedSinceUpload = false;
    static const GLfloat corners[6] = {};
    GLint size = 0, type = 0, stride = 0;
    GLvoid* pointer = nullptr;
    glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &size);
    glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &type);
    glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &stride);
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    const GLenum arrays[] = {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY};
    GLboolean enabled[3];
    for (int i = 0; i < 3; ++i) enabled[i] = glIsEnabled(arrays[i]);
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindTexture(GL_TEXTURE_2D, 0);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glVertexPointer(size, static_cast<GLenum>(type), stride, pointer);
    for (int i = 0; i < 3; ++i) (enabled[i] ? glEnableClientState : glDisableClientState)(arrays[i]);
}

// A deleted texture's name, kept with the storage the driver holds for it until the end of the frame after its
// deletion: a scene change deletes the old scene's atlases just before it uploads the new ones, and an upload of
// the same size into a kept name writes into pages already in memory, where new storage costs the frame the
// page faults of 16 MB.
struct Spare {
    unsigned name;
    int width;
    int height;
    PixelFormat format;
    EGLContext context;
    bool aged;
};
std::vector<Spare> spares;

void deleteName(unsigned name) {
    glDeleteTextures(1, &name);
    deletedSinceUpload = true;
}

unsigned takeSpare(int width, int height, PixelFormat format) {
    const EGLContext context = eglGetCurrentContext();
    for (auto it = spares.begin(); it != spares.end(); ++it) {
        if (it->width != width || it->height != height || it->format != format || it->context != context) continue;
        const unsigned name = it->name;
        spares.erase(it);
        return name;
    }
    return 0;
}

// Those of the current context only: another's names died with it.
void deleteSpareNames(bool agedOnly) {
    const EGLContext context = eglGetCurrentContext();
    std::vector<Spare> kept;
    for (Spare& spare : spares) {
        if (agedOnly && !spare.aged) {
            spare.aged = true;
            kept.push_back(spare);
        } else if (spare.context == context) {
            deleteName(spare.name);
        }
    }
    spares = std::move(kept);
}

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
    if (!name || !haveGL()) return;
    // A mipmapped texture's storage holds levels a plain upload would leave stale.
    if (mipmapped)
        deleteName(name);
    else
        spares.push_back(Spare{name, width, height, format, eglGetCurrentContext(), false});
}

void Texture::ageSpares() { deleteSpareNames(true); }

void Texture::deleteSpares() { deleteSpareNames(false); }

void Texture::forgetSpares() { spares.clear(); }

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
    name = takeSpare(width, height, format);
    deleteSpareNames(false);
    letGoOfDeletedTextures();
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    clampedToEdge = true;
    if (format == PixelFormat::RGBA4444) {
        const std::vector<uint16_t> packed = toRgba4444(image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    }
}

void Texture::reload(const Image& image) {
    pending = Image();
    mipmapped = false;
    width = image.width();
    height = image.height();
    opaque = image.opaqueBlocks();
    upload(image); // the old name died with the old context
}

bool Texture::samplesOpaque(float minX, float minY, float maxX, float maxY, float texelsPerPixel) const {
    // The level a minified picture reads, and one more: the renderer's level is an estimate, and a blend of two.
    int level = 0;
    if (mipmapped) {
        level = static_cast<int>(std::ceil(std::log2(std::max(texelsPerPixel, 1.f)))) + 1;
        while (level > 0 && (std::max(width, height) >> level) == 0) --level;
    }
    // A level's texel is the average of its square of the picture's; bilinear filtering reads the two nearest
    // texels of the level on each axis. A sliver more for the interpolation's rounding.
    const int step = 1 << level;
    const float slack = 1.f / 16;
    const auto first = [step, slack](float low) {
        return static_cast<int>(std::floor((low - slack) / static_cast<float>(step) - 0.5f)) * step;
    };
    const auto end = [step, slack](float high) {
        return (static_cast<int>(std::floor((high + slack) / static_cast<float>(step) - 0.5f)) + 2) * step;
    };
    const int left = first(minX), top = first(minY), right = end(maxX), bottom = end(maxY);
    // Past the edges, repeated, the far side is read.
    if (!clampedToEdge && (left < 0 || top < 0 || right > width || bottom > height)) return false;
    return opaque.covers(left, top, right, bottom);
}

void Texture::generateMipmap() {
    uploadPending();
    if (!name || !haveGL()) return;
    // An extension entry point: looked up, not linked.
    static const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPOESPROC>(eglGetProcAddress("glGenerateMipmapOES"));
    if (!generate) return;
    glBindTexture(GL_TEXTURE_2D, name);
    generate(GL_TEXTURE_2D);
    mipmapped = true;
}

void Texture::setParameters(int minFilter, int magFilter, int wrapS, int wrapT) {
    uploadPending();
    if (!name || !haveGL()) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    clampedToEdge = wrapS == GL_CLAMP_TO_EDGE && wrapT == GL_CLAMP_TO_EDGE;
}

} // namespace eng
