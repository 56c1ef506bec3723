#pragma once
#include <string>
#include <vector>

// The river maps' one tileset: water, bank and border tiles, and the marker tiles of the object layers.
// Its images are painted once per season, at the file's tile size and at twice that for HD screens.
class RiverTileset {
public:
    // Tile ids inside the tileset; a map's ids are these plus `FirstGid`. The type is fixed: the marker tiles'
    // numbers lie beyond the named values, and without it a Tile could not hold them.
    enum Tile : int {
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
        FirstSpawnMarker // then one marker per spawn id the maps use, in `spawnIds()` order
    };
    static const int FirstGid = 1;
    static const int TilePixels = 32;
    static const char* const File; // the external tileset the maps name

    static bool generate(const std::string& outDir);

    // Every spawn id the maps place, each the one property of its marker tile.
    static const std::vector<int>& spawnIds();
    // The marker tile of a spawn id; -1 for an id no map uses.
    static int markerTile(int spawnId);
    static int tileCount();
};
