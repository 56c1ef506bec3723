#include "tools/assetgen/RiverCourse.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Where the banks meet the neighbouring pieces, as edge positions in tiles: the water runs from the left
// edge to the right one, ten tiles wide, around the fish's start.
const int kSeamLeft = 3;
const int kSeamRight = 13;
const int kMinWater = 6;
const int kIslandWater = 10; // a river this wide has room for an island and two channels of three tiles

uint32_t next(uint32_t* state) {
    // xorshift32: fixed by the seed, independent of the game's random sources.
    uint32_t x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return *state = x;
}

struct Move {
    int to;
    bool canWait; // staying put still leaves rows enough to get back to the seam
};

// One bank's edge, wandering in runs of a few rows and always able to get back to its seam by the top.
struct Wanderer {
    int edge, seam, lowest, highest;
    int step = 0, run = 0;

    Move propose(uint32_t* state, int rowsLeft) {
        if (run-- <= 0) {
            step = static_cast<int>(next(state) % 3) - 1;
            run = 2 + static_cast<int>(next(state) % 5);
        }
        const bool canWait = std::abs(edge - seam) <= rowsLeft;
        const int to = std::clamp(edge + step, lowest, highest);
        if (std::abs(to - seam) > rowsLeft) return {edge + (seam > edge) - (seam < edge), canWait};
        return {to, canWait};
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
    // A river with an island keeps at least its width at the seams; the others may narrow to the least width.
    Wanderer l{kSeamLeft, kSeamLeft, 1, withIsland ? kSeamLeft : Width - 1 - kMinWater};
    Wanderer r{kSeamRight, kSeamRight, withIsland ? kSeamRight : 1 + kMinWater, Width - 1};
    for (int j = 1; j <= height; ++j) {
        const Move ml = l.propose(&state, height - j), mr = r.propose(&state, height - j);
        int toLeft = ml.to, toRight = mr.to;
        // A free move that would narrow the river below its least width waits for a later row.
        if (toRight - toLeft < kMinWater && ml.canWait) toLeft = std::min(toLeft, l.edge);
        if (toRight - toLeft < kMinWater && mr.canWait) toRight = std::max(toRight, r.edge);
        left[j] = l.edge = toLeft;
        right[j] = r.edge = toRight;
    }
    for (int row = 0; row < height; ++row) {
        const int bottom = height - 1 - row, top = height - row;
        const Border a = border(left[bottom], left[top], true), b = border(right[bottom], right[top], false);
        course.push_back({a.col, a.tile, b.col, b.tile, -1});
    }
    if (withIsland) addIsland();
}

void RiverCourse::addIsland() {
    const int height = static_cast<int>(course.size());
    // The first stretch of the middle third wide enough for it, at most six rows, at one column all along.
    int first = height / 3, column = -1, length = 0;
    for (int row = height / 3; row < 2 * height / 3 && length < 6; ++row) {
        Row& r = course[row];
        const int middle = r.leftCol + (r.rightCol - r.leftCol) / 2;
        const int at = column < 0 ? middle : column;
        const bool fits =
            r.rightCol - r.leftCol - 1 >= kIslandWater && at - r.leftCol - 1 >= 3 && r.rightCol - at - 2 >= 3;
        if (!fits) {
            if (length > 0) break;
            continue;
        }
        if (length == 0) first = row, column = at;
        ++length;
    }
    for (int row = first; row < first + length; ++row) course[row].islandCol = column;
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

int RiverCourse::waterColumn(int row) const {
    const Row& r = course[row];
    return (r.leftCol + (r.islandCol >= 0 ? r.islandCol : r.rightCol)) / 2;
}
