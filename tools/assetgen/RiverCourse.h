#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/RiverTileset.h"

// The course of one generated river piece: a river that meanders between its banks, one tile column at most
// per row, and meets the next piece at the same columns at its top and bottom edges. Some pieces part around
// an island for a stretch. A lane of open water runs straight up from the fish's start.
class RiverCourse {
public:
    struct Row {
        int leftCol;
        RiverTileset::Tile left;
        int rightCol;
        RiverTileset::Tile right;
        int islandCol; // the first of the island's two columns, or -1
    };

    static const int Width = 40;

    RiverCourse(int height, uint32_t seed, bool withIsland);

    // From the top.
    const std::vector<Row>& rows() const { return course; }
    // Tile ids of the tileset, row by row from the top.
    std::vector<uint32_t> tiles() const;
    // A water column in the middle of the row's water for the river's objects, right of the fish's lane and
    // of an island.
    int waterColumn(int row) const;

private:
    void addIsland();

    std::vector<Row> course;
    uint32_t state;
};
