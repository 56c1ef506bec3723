#pragma once
#include <string>

#include "runtime/engine/Geometry.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/Ref.h"

namespace eng {

enum class PixelFormat { RGBA8888, RGBA4444 };

// An image uploaded to GL. Without a GL context it keeps its size and has GL name 0.
class Texture : public Ref {
public:
    Texture(const Image& image, PixelFormat format, const std::string& sourceFile);
    // Deferred, it keeps the pixels and gives them to GL when first drawn or by uploadPending, whichever comes
    // first: a scene's atlases loaded in one frame are then uploaded over the frames after it.
    Texture(Image&& image, PixelFormat format, const std::string& sourceFile, bool deferred);
    // Only the size, for a texture that has no GL context to live in.
    Texture(int width, int height, PixelFormat format, const std::string& sourceFile);
    ~Texture() override;

    unsigned glName() const {
        if (!pending.empty()) uploadPending();
        return name;
    }
    // Gives deferred pixels to GL; false when there were none.
    bool uploadPending() const;
    int pixelWidth() const { return width; }
    int pixelHeight() const { return height; }
    // Points: pixels over the content scale.
    Size contentSize() const;
    PixelFormat pixelFormat() const { return format; }
    const std::string& sourceFile() const { return source; }

    // Whether every texel of the box (texels, rows from the top) is fully opaque, as its image was.
    bool isOpaque(int minX, int minY, int maxX, int maxY) const { return opaque.covers(minX, minY, maxX, maxY); }
    // Whether every sample filtered from the box (texels, rows from the top), drawn at the texels a pixel given,
    // is fully opaque: what the filter reaches around it on every mipmap level it may read is.
    bool samplesOpaque(float minX, float minY, float maxX, float maxY, float texelsPerPixel) const;

    void generateMipmap();
    void setParameters(int minFilter, int magFilter, int wrapS, int wrapT);
    // Uploads again into a new GL context.
    void reload(const Image& image);

    // A deleted texture's GL name is kept for an upload of its size soon after. Once a frame: deletes those that
    // no upload took since the frame before.
    static void ageSpares();
    // Deletes every kept name, while the GL context lives.
    static void deleteSpares();
    // After the GL context was lost: the kept names died with it.
    static void forgetSpares();

private:
    void upload(const Image& image) const;

    mutable unsigned name = 0;
    bool mipmapped = false;
    // Sampled past its edges, the edge texels are read (rather than the far side's).
    mutable bool clampedToEdge = true;
    mutable Image pending;
    int width = 0;
    int height = 0;
    PixelFormat format;
    std::string source;
    OpaqueBlocks opaque;
};

} // namespace eng
