#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/engine/OpaqueBlocks.h"

namespace eng {

// An RGBA image with 8 bits per channel, rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height);
    // An empty image holding pixel memory for that size, not yet touched: a decode into it fills the pages
    // where it runs.
    static Image withRoom(int width, int height);

    // The side GL ES contexts commonly take at most; the limit where no context tells its own.
    static constexpr int kLargestSide = 16384;

    // Decodes a PNG held in memory; false (and an empty image) when it is not one, or when its header claims
    // a side above `largestSide` or more pixels than its data can hold, which is refused before any pixel
    // memory is taken. Decodes into the image's own pixel memory when that is large enough.
    bool loadPng(const std::vector<uint8_t>& data, std::string* error = nullptr, int largestSide = kLargestSide);
    bool savePng(const std::string& path, std::string* error = nullptr) const;
    // The size a PNG held in memory gives in its header, without decoding it; false when it is not one or
    // its size is refused as by loadPng.
    static bool readPngSize(const std::vector<uint8_t>& data, int* width, int* height,
                            int largestSide = kLargestSide, std::string* error = nullptr);

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return pixels.empty(); }
    bool hasAlpha() const { return alpha; }
    uint8_t* data() { return pixels.data(); }
    const uint8_t* data() const { return pixels.data(); }
    uint8_t* pixel(int x, int y) { return &pixels[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &pixels[(static_cast<size_t>(y) * w + x) * 4]; }
    void flipVertically();
    // The same for any rows of pixels, `pitch` bytes apart: GL reads a frame from the bottom row up.
    static void flipRows(uint8_t* rows, size_t pitch, int count);
    // Pixels of the colour (0xRRGGBB) become fully transparent; the image then has alpha.
    void makeTransparent(int rgb);
    // Colour channels times alpha, as the GL blending of the game expects; notes on the way which blocks are
    // wholly opaque.
    void premultiplyAlpha();
    // Those blocks: all of an image without alpha, none known of one with alpha not premultiplied.
    OpaqueBlocks opaqueBlocks() const { return alpha ? opaque : OpaqueBlocks(w, h); }

private:
    int w = 0;
    int h = 0;
    bool alpha = true;
    std::vector<uint8_t> pixels;
    OpaqueBlocks opaque;
};

} // namespace eng
