#include "tools/assetgen/RiverTileset.h"

#include <gtest/gtest.h>

namespace {

// The marker tiles are numbered past the last named tile. Braces make a Tile from a number only when the
// enum has a fixed type; without one, such a number does not fit its range and the conversion is undefined.
TEST(RiverTilesetTest, TileNumbersPastTheNamedOnesAreTiles) {
    for (int n = RiverTileset::FirstSpawnMarker; n < RiverTileset::FirstSpawnMarker + 100; ++n) {
        const RiverTileset::Tile tile{n};
        EXPECT_EQ(static_cast<int>(tile), n);
        EXPECT_NE(tile, RiverTileset::Water);
    }
}

} // namespace
