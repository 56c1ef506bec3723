/*
 * Holds an RGBA picture of four bytes a pixel and moves it from and to PNG with libpng's
 * simplified interface. Both readers go through beginRead, which judges the header's size before
 * room for the pixels is made. The other methods change the pixels in place. Colour keying
 * compares stored colours, so it has to run before premultiplyAlpha, which alters them.
 */
#include "runtime/engine/Image.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace eng {

namespace {

// Deflate gives at most about 1032 bytes for one it reads (a longest match in two bits).
const uint64_t kMostInflation = 1032;

// Why the header's size cannot be decoded; empty when it can. A pixel takes at least one bit before
// compression, and every row a filter byte.
std::string sizeProblem(const png_image& img, size_t dataBytes, int largestSide) {
    // Widened to 64 bits so that the products below cannot wrap.
    const uint64_t width = img.width, height = img.height;
    const std::string claim = "its header claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > static_cast<uint64_t>(largestSide) || height > static_cast<uint64_t>(largestSide))
        return claim + ", larger than the largest texture side, " + std::to_string(largestSide);
    if (width * height > SIZE_MAX / 4) return claim + ", too many to hold";
    // For 1000 x 1000 the least is 1000 * (1 + 125) = 126000 bytes before compression; 122 bytes
    // of data can give at most 125904 and are refused, 123 pass.
    if (height * (1 + (width + 7) / 8) > dataBytes * kMostInflation)
        return claim + ", more than its " + std::to_string(dataBytes) + " bytes can hold";
    return std::string();
}

// Reads the header; false, with the reason, when it is no PNG or its size is refused.
bool beginRead(png_image* img, const std::vector<uint8_t>& data, int largestSide, std::string* error) {
    // libpng wants the structure zeroed and its version set before the first call.
    std::memset(img, 0, sizeof *img);
    img->version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(img, data.data(), data.size())) {
        if (error) *error = img->message;
        return false;
    }
    const std::string problem = sizeProblem(*img, data.size(), largestSide);
    if (problem.empty()) return true;
    if (error) *error = problem;
    // The header was read, so libpng holds state that must be freed here. After a true result that
    // falls to the caller, by finishing the read or freeing the image.
    png_image_free(img);
    return false;
}

} // namespace

Image::Image(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width) * height * 4, 0) {}

// The image stays 0 x 0 with only capacity reserved, which a later loadPng takes over instead of
// allocating.
Image Image::withRoom(int width, int height) {
    Image image;
    image.pixels.reserve(static_cast<size_t>(width) * height * 4);
    return image;
}

bool Image::loadPng(const std::vector<uint8_t>& data, std::string* error, int largestSide) {
    // The old storage is taken out before the reset so its capacity can be reused. A failed load
    // therefore leaves an empty image, not the previous picture.
    std::vector<uint8_t> buffer = std::move(pixels);
    *this = Image();
    png_image img;
    if (!beginRead(&img, data, largestSide, error)) return false;
    // Has to be read before the next line replaces the file's format with the one wanted from
    // libpng.
    const bool sourceHasAlpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    img.format = PNG_FORMAT_RGBA;
    buffer.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, buffer.data(), 0, nullptr)) {
        if (error) *error = img.message;
        png_image_free(&img);
        return false;
    }
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    alpha = sourceHasAlpha;
    pixels = std::move(buffer);
    return true;
}

bool Image::readPngSize(const std::vector<uint8_t>& data, int* width, int* height, int largestSide,
                        std::string* error) {
    png_image img;
    if (!beginRead(&img, data, largestSide, error)) return false;
    *width = static_cast<int>(img.width);
    *height = static_cast<int>(img.height);
    // No read is finished here, so the state from beginRead is freed by hand.
    png_image_free(&img);
    return true;
}

bool Image::savePng(const std::string& path, std::string* error) const {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&img, path.c_str(), 0, pixels.data(), 0, nullptr)) {
        if (error) *error = img.message;
        return false;
    }
    return true;
}

void Image::flipVertically() { flipRows(pixels.data(), static_cast<size_t>(w) * 4, h); }

void Image::flipRows(uint8_t* rows, size_t pitch, int count) {
    // Whole rows through a spare one: swapping byte by byte took over 2 ms for a 640 x 960 frame.
    std::vector<uint8_t> spare(pitch);
    // With an odd count the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < count / 2; ++y) {
        uint8_t* top = rows + y * pitch;
        uint8_t* bottom = rows + (count - 1 - y) * pitch;
        std::memcpy(spare.data(), top, pitch);
        std::memcpy(top, bottom, pitch);
        std::memcpy(bottom, spare.data(), pitch);
    }
}

// The key is 0xRRGGBB, and a pixel matches whatever its alpha. Matches become zero in all four
// bytes, and the image counts as having alpha even when nothing matched.
void Image::makeTransparent(int rgb) {
    const uint8_t key[3] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (std::equal(key, key + 3, &pixels[i])) std::fill_n(&pixels[i], 4, 0);
    alpha = true;
}

// Not to be run twice on the same pixels, as each run scales the colours by alpha again. The block
// map is rebuilt from scratch, and any alpha below 255 marks its pixel as see-through.
void Image::premultiplyAlpha() {
    opaque = OpaqueBlocks(w, h);
    uint8_t* p = pixels.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 4) {
            const unsigned a = p[3];
            if (a != 255) opaque.markSeeThrough(x, y);
            // Adding 127 rounds to the nearest: colour 150 at alpha 100 gives 15127 / 255 = 59,
            // where plain division would give 58. Alpha 255 leaves the colour unchanged.
            for (size_t c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
        }
}

} // namespace eng
