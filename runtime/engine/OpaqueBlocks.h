#pragma once
#include <cstddef>
#include <vector>

namespace eng {

// Which square blocks of an image's pixels are wholly opaque. Kept apart from the pixels, so that a texture
// still knows it once they live in GL: what is opaque through and through draws the same without blending.
class OpaqueBlocks {
public:
    // Knows nothing: no box is opaque.
    OpaqueBlocks() = default;
    // Every pixel of the size opaque until marked otherwise.
    OpaqueBlocks(int width, int height);

    void markSeeThrough(int x, int y) { opaque[index(x / kSide, y / kSide)] = false; }
    // Whether every pixel of the box (pixels, clamped to the size) is opaque.
    bool covers(int minX, int minY, int maxX, int maxY) const;

private:
    static constexpr int kSide = 8;
    size_t index(int column, int row) const { return static_cast<size_t>(row) * across + column; }

    int width = 0;
    int height = 0;
    int across = 0;
    std::vector<bool> opaque;
};

} // namespace eng
