/*
 * Keeps one flag per square of 8 by 8 pixels, rounding the grid up so that a partial square at the
 * right or bottom edge has a flag too.
 */
#include "runtime/engine/OpaqueBlocks.h"

#include <algorithm>

namespace eng {

namespace {
int blocks(int pixels, int side) { return (pixels + side - 1) / side; }
} // namespace

OpaqueBlocks::OpaqueBlocks(int w, int h)
    : width(w), height(h), across(blocks(w, kSide)), opaque(static_cast<size_t>(across) * blocks(h, kSide), true) {}

bool OpaqueBlocks::covers(int minX, int minY, int maxX, int maxY) const {
    if (opaque.empty()) return false;
    minX = std::max(minX, 0), minY = std::max(minY, 0);
    maxX = std::min(maxX, width), maxY = std::min(maxY, height);
    // A box from 5 to 17 checks columns 0 to 2, as blocks(17, 8) is 3.
    for (int row = minY / kSide; row < blocks(maxY, kSide); ++row)
        for (int column = minX / kSide; column < blocks(maxX, kSide); ++column)
            if (!opaque[index(column, row)]) return false;
    return true;
}

} // namespace eng
