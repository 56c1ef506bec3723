/*
 * Hands out free maps of one file and loads more on demand.
 */
#include "game/level/PreloadedTileMaps.h"

PreloadedTileMap* PreloadedTileMaps::getUnusedMap() {
    for (const auto& map : maps)
        if (!map->isInUse()) return map.get();
    // The new map is still unmarked, so the next call returns it again until its taker marks it.
    maps.push_back(std::make_unique<PreloadedTileMap>(fileName));
    return maps.back().get();
}

void PreloadedTileMaps::unloadUnused() {
    removeInPasses(
        maps, [](const std::unique_ptr<PreloadedTileMap>& map) { return !map->isInUse(); }, "PreloadedTileMaps::",
        "unloadUnused");
}

void PreloadedTileMaps::writeDbg() const {
    for (const auto& map : maps) map->writeDbg();
}
