#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/engine/TileMapObjectGroup.h"
#include "runtime/engine/TileMapTileset.h"

namespace eng {

// What a map file says, before anything is drawn: sizes in tiles and in pixels of the file.
struct TmxMapData {
    struct Layer {
        std::string name;
        int width = 0;
        int height = 0;
        // Row by row from the top, with the editor's flip bits.
        std::vector<uint32_t> gids;
        bool visible = true;
        float opacity = 1.f;
    };

    // Where the map file lies, with a trailing slash; empty for the resource folder itself.
    std::string folder;
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    // In ascending order of first id.
    std::vector<TileMapTileset> tilesets;
    std::vector<Layer> layers;
    std::vector<TileMapObjectGroup> objectGroups;
};

} // namespace eng
