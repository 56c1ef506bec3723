#include "tools/assetgen/RiverCourse.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Where the banks meet the neighbouring pieces, as edge positions in tiles: the water runs from the left
// edge to the right one, eleven tiles wide, around the fish's start (16.25 tiles from the left on an HD
// screen).
const int kSeamLeft = 12;
const int kSeamRight = 23;
// The water keeps this many tiles of bank on either side: the camera follows the fish and, zoomed out to
// half in a head start, shows 11.75 tiles either side of it on a screen of 3:4.
const int kBankWidth = 12;
// A lane of open water up the whole river from the fish's start, edges 15 to 18: no bank reaches into it
// and nothing reaches into it, so a fish that is not steered swims on; what the river brings lies to its
// right, from column 20: a big log's circles reach three tiles from its middle.
const int kLaneLeft = 15;
const int kLaneRight = 18;
const int kFirstObjectColumn = 20;
const int kRightBankNearest = kFirstObjectColumn + 3; // three columns for the river's objects
// Any piece may be a run's first: its lowest rows run straight past the fish's start (6.25 tiles up).
const int kStraightRows = 8;
const int kIslandRows = 6;

uint32_t next(uint32_t* state) {
    // xorshift32: fixed by the seed, independent of the game's random sources.
    uint32_t x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return *state = x;
}

// One bank's edge, wandering in runs of a few rows and always able to get back to its seam by the top.
struct Wanderer {
    int edge, seam, lowest, highest;
    int step = 0, run = 0;

    int propose(uint32_t* state, int rowsLeft) {
        if (run-- <= 0) {
            step = static_cast<int>(next(state) % 3) - 1;
            run = 2 + static_cast<int>(next(state) % 5);
        }
        const int to = std::clamp(edge + step, lowest, highest);
        if (std::abs(to - seam) > rowsLeft) return edge + (seam > edge) - (seam < edge);
        return to;
    }
};

struct Border {
    int col;
    RiverTileset::Tile tile;
};

// The border tile of a row from the bank's edge at the row's bottom and top. An edge that moves within the
// row makes a slanted border, bank on the side of the tile that its name says.
Border border(int bottom, int top, bool leftBank) {
    if (bottom == top)
        return {leftBank ? bottom - 1 : bottom, leftBank ? RiverTileset::BorderLeft : RiverTileset::BorderRight};
    const bool rising = top > bottom;
    if (leftBank)
        return {std::min(bottom, top), rising ? RiverTileset::BorderUpperLeft : RiverTileset::BorderLowerLeft};
    return {std::min(bottom, top), rising ? RiverTileset::BorderLowerRight : RiverTileset::BorderUpperRight};
}

} // namespace

RiverCourse::RiverCourse(int height, uint32_t seed, bool withIsland) : state(seed ? seed : 1u) {
    // Edges at the row boundaries, from the bottom of the piece up.
    std::vector<int> left(height + 1, kSeamLeft), right(height + 1, kSeamRight);
    Wanderer l{kSeamLeft, kSeamLeft, kBankWidth, kLaneLeft};
    Wanderer r{kSeamRight, kSeamRight, kRightBankNearest, Width - kBankWidth};
    for (int j = kStraightRows + 1; j <= height; ++j) {
        left[j] = l.edge = l.propose(&state, height - j);
        right[j] = r.edge = r.propose(&state, height - j);
    }
    for (int row = 0; row < height; ++row) {
        const int bottom = height - 1 - row, top = height - row;
        const Border a = border(left[bottom], left[top], true), b = border(right[bottom], right[top], false);
        course.push_back({a.col, a.tile, b.col, b.tile, -1});
    }
    if (withIsland) addIsland();
}

void RiverCourse::addIsland() {
    // Six rows at the start of the middle third, between the lane and the objects' water: the right bank
    // leaves three columns of water beside it everywhere.
    const int first = static_cast<int>(course.size()) / 3;
    for (int row = first; row < first + kIslandRows; ++row) course[row].islandCol = kLaneRight;
}

std::vector<uint32_t> RiverCourse::tiles() const {
    std::vector<uint32_t> ids;
    for (size_t row = 0; row < course.size(); ++row) {
        const Row& r = course[row];
        for (int col = 0; col < Width; ++col) {
            // Plain bank and water vary by a fixed pattern so the river does not look tiled.
            const bool variant = ((row * 7 + static_cast<size_t>(col) * 3) % 11) == 0;
            RiverTileset::Tile tile = variant ? RiverTileset::WaterRipple : RiverTileset::Water;
            if (col < r.leftCol || col > r.rightCol) tile = variant ? RiverTileset::BankBush : RiverTileset::Bank;
            if (col == r.leftCol) tile = r.left;
            if (col == r.rightCol) tile = r.right;
            if (r.islandCol >= 0 && col == r.islandCol) tile = RiverTileset::BorderRight;
            if (r.islandCol >= 0 && col == r.islandCol + 1) tile = RiverTileset::BorderLeft;
            ids.push_back(static_cast<uint32_t>(tile));
        }
    }
    return ids;
}

int RiverCourse::waterColumn(int row) const { return (kFirstObjectColumn + course[row].rightCol - 1) / 2; }
