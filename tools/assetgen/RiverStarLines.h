#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/RiverPathSearch.h"

// The pickups a layer lays along its way through: lines of stars at the way's heights (in the air over a
// row it jumps, under water below one it dives), long enough and close enough for combos of 10 to 30, an
// orange star at the end of the longest, and power-ups where the way swims.
class RiverStarLines {
public:
    struct Star {
        float x, y; // tiles, y from the piece's bottom
        int id;
    };
    // `forward`: the slowest the river flows here, in tiles per frame, which sets the stars' spacing.
    static std::vector<Star> along(const std::vector<RiverPathSearch::Point>& way, uint32_t seed, int layer,
                                   bool advent, float forward);
};
