/*
 * Keys pools of maps by file name and creates a pool at a file's first request.
 */
#include "game/level/PreloadedTileMapsController.h"

PreloadedTileMapsController::~PreloadedTileMapsController() { unloadAllTileMaps(); }

// The map stays unmarked, so the next getTileMap() for the file finds a free one without loading,
// and preloading twice adds nothing.
void PreloadedTileMapsController::preload(const std::string& file) { getTileMap(file); }

PreloadedTileMap* PreloadedTileMapsController::getTileMap(const std::string& file) {
    std::unique_ptr<PreloadedTileMaps>& pool = pools[file];
    if (!pool) pool = std::make_unique<PreloadedTileMaps>(file);
    return pool->getUnusedMap();
}

void PreloadedTileMapsController::unloadUnusedMaps() {
    using Entry = std::pair<const std::string, std::unique_ptr<PreloadedTileMaps>>;
    removeInPasses(
        pools,
        [](Entry& pool) {
            // The pool sheds its free maps first; only one left empty by that is dropped.
            pool.second->unloadUnused();
            return !pool.second->containMaps();
        },
        "PreloadedTileMaps::", "unloadUnused");
}

void PreloadedTileMapsController::unloadAllTileMaps() { pools.clear(); }

const PreloadedTileMaps* PreloadedTileMapsController::getTileMaps(const std::string& file) const {
    auto it = pools.find(file);
    return it == pools.end() ? nullptr : it->second.get();
}
