#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "game/level/PreloadedTileMaps.h"

// The pool of loaded river maps, one list of maps per file: a map leaving the river goes back to its
// list instead of being unloaded.
class PreloadedTileMapsController : public Singleton<PreloadedTileMapsController> {
public:
    ~PreloadedTileMapsController();

    // Makes sure a free map of the file is loaded.
    void preload(const std::string& file);
    // A free map of the file, loaded when none is free; the taker marks it in use.
    PreloadedTileMap* getTileMap(const std::string& file);
    void unloadUnusedMaps();
    // No map of the pool may be shown in the river any more.
    void unloadAllTileMaps();
    // Null when the file was never asked for.
    const PreloadedTileMaps* getTileMaps(const std::string& file) const;
    int getNumFiles() const { return static_cast<int>(pools.size()); }
    void writeDbg() const {}

private:
    std::map<std::string, std::unique_ptr<PreloadedTileMaps>> pools;
};
