#pragma once
#include <string>

// The river maps' one tileset: water, bank and border tiles, and the marker tiles of the object layers.
// Its images are painted once per season, at the file's tile size and at twice that for HD screens.
class RiverTileset {
public:
    // Tile ids inside the tileset; a map's ids are these plus `FirstGid`.
    enum Tile {
        Water,
        WaterRipple,
        Bank,
        BankBush,
        BorderLeft,
        BorderRight,
        BorderUpperLeft,
        BorderLowerLeft,
        BorderUpperRight,
        BorderLowerRight,
        StarMarker,
        TileCount
    };
    static const int FirstGid = 1;
    static const int TilePixels = 32;
    static const char* const File; // the external tileset the maps name

    static bool generate(const std::string& outDir);
};
