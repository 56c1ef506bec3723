/*
 * Works out where a tile lies in its tileset's image and which tileset a map-wide id belongs to.
 * Rectangles follow from the column count, which may itself follow from the image width, so that
 * width should be known before tiles are cut.
 */
#include "runtime/engine/TileMapTileset.h"

#include <algorithm>

namespace eng {

int TileMapTileset::columnCount() const {
    if (columns > 0) return columns;
    if (imageWidth <= 0 || tileWidth <= 0) return 1;
    // The last column has no spacing after it, hence one spacing is added back: margin 1, spacing
    // 2 and tiles of 32 in 136 pixels give (136 - 2 + 2) / 34 = 4.
    return std::max(1, (imageWidth - 2 * margin + spacing) / (tileWidth + spacing));
}

void TileMapTileset::completeImageSize(int width, int height) {
    if (imageWidth <= 0) imageWidth = width;
    if (imageHeight <= 0) imageHeight = height;
}

Rect TileMapTileset::tileRect(uint32_t localId) const {
    const uint32_t perRow = static_cast<uint32_t>(columnCount());
    const float x = static_cast<float>(margin + static_cast<long long>(localId % perRow) * (tileWidth + spacing));
    const float y = static_cast<float>(margin + static_cast<long long>(localId / perRow) * (tileHeight + spacing));
    return Rect(x, y, static_cast<float>(tileWidth), static_cast<float>(tileHeight));
}

bool TileMapTileset::isInImage(uint32_t localId) const {
    if (imageWidth <= 0 || imageHeight <= 0) return true;
    const Rect r = tileRect(localId);
    return r.maxX() <= static_cast<float>(imageWidth) && r.maxY() <= static_cast<float>(imageHeight);
}

size_t TileMapTileset::ownerOf(const std::vector<TileMapTileset>& tilesets, uint32_t gid) {
    auto owner = std::upper_bound(tilesets.begin(), tilesets.end(), gid,
                                  [](uint32_t id, const TileMapTileset& t) { return id < t.firstGid; });
    // With first ids 1 and 101, id 100 stops at the second tileset and steps back to index 0; id 0
    // stops at the first and has no owner.
    return owner == tilesets.begin() ? npos : static_cast<size_t>(owner - tilesets.begin()) - 1;
}

} // namespace eng
