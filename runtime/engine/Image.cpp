#include "runtime/engine/Image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace eng {

Image::Image(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width) * height * 4, 0) {}

bool Image::loadPng(const std::vector<uint8_t>& data, std::string* error) {
    std::vector<uint8_t> buffer = std::move(pixels);
    *this = Image();
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data.data(), data.size())) {
        if (error) *error = img.message;
        return false;
    }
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

bool Image::readPngSize(const std::vector<uint8_t>& data, int* width, int* height) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data.data(), data.size())) return false;
    *width = static_cast<int>(img.width);
    *height = static_cast<int>(img.height);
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

void Image::flipVertically() {
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, pixels.begin() + (h - 1 - y) * row);
}

void Image::makeTransparent(int rgb) {
    const uint8_t key[3] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (std::equal(key, key + 3, &pixels[i])) std::fill_n(&pixels[i], 4, 0);
    alpha = true;
}

void Image::premultiplyAlpha() {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
    }
}

} // namespace eng
