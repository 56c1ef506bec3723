#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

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
    // As the file gives it; 0 when it does not (older files), see columnCount().
    int columns = 0;
    // The image as the file names it, with its folder resolved; empty when the tileset has none.
    std::string image;
    // The size of the named image in pixels, 0 until known (the file need not give it); tiles are cut from
    // other images (HD, season) at the same proportions.
    int imageWidth = 0;
    int imageHeight = 0;
    // 0xRRGGBB of the image's pixels that are drawn transparent; -1 for none.
    int colourKey = -1;
    // Pixels every tile is drawn shifted by, right and down.
    int offsetX = 0;
    int offsetY = 0;
    // By tile id inside the tileset.
    std::map<uint32_t, TextProperties> tileProperties;

    // The columns the file gives, or as many as fit in the image's width; at least 1.
    int columnCount() const;
    // Fills in whichever side of the image's size is not known yet.
    void completeImageSize(int width, int height);
    // The tile's rectangle in pixels of the named image, origin top-left.
    Rect tileRect(uint32_t localId) const;
    // False when the tile's rectangle reaches past the image (true while the image's size is unknown).
    bool isInImage(uint32_t localId) const;

    // The index of the tileset that owns a tile id (the last one that starts at or below it, in a list sorted by
    // first id); npos for none.
    static size_t ownerOf(const std::vector<TileMapTileset>& tilesets, uint32_t gid);
    static const size_t npos = static_cast<size_t>(-1);
};

} // namespace eng
