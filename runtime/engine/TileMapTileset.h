#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "runtime/engine/Geometry.h"
#include "runtime/engine/TextProperties.h"

namespace eng {

// One tileset of a tile map: a grid of tiles in one image, numbered from `firstGid` in the map.
struct TileMapTileset {
    uint32_t firstGid = 1;
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int columns = 0;
    // The image as the file names it, with its folder resolved; empty when the tileset has none.
    std::string image;
    // The size the file gives the image; tiles are cut from other images at the same proportions.
    int imageWidth = 0;
    int imageHeight = 0;
    // By tile id inside the tileset.
    std::map<uint32_t, TextProperties> tileProperties;

    // The tile's rectangle in pixels of the named image, origin top-left.
    Rect tileRect(uint32_t localId) const;
};

} // namespace eng
