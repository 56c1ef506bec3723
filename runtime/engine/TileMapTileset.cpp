#include "runtime/engine/TileMapTileset.h"

namespace eng {

Rect TileMapTileset::tileRect(uint32_t localId) const {
    const uint32_t perRow = columns > 0 ? static_cast<uint32_t>(columns) : 1u;
    const float x = static_cast<float>(margin + static_cast<int>(localId % perRow) * (tileWidth + spacing));
    const float y = static_cast<float>(margin + static_cast<int>(localId / perRow) * (tileHeight + spacing));
    return Rect(x, y, static_cast<float>(tileWidth), static_cast<float>(tileHeight));
}

} // namespace eng
