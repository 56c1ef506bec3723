/*
 * Holds the level script as an ordered list of stages and deals out one random candidate map from
 * each stage in turn. A stage is prepared, filled and then archived, which appends it to the list.
 * Draws walk through the list once and afterwards repeat the part from the loop stage on.
 */
#include "game/level/TileMapBookKeeping.h"

#include "game/core/UtilityController.h"
#include "game/level/PreloadedTileMapsController.h"

namespace {
void warn(const std::string& function, const std::string& message) {
    UtilityController::I()->writeWarning("TileMapBookKeeping::", function, message);
}
} // namespace

TileMapBookKeeping::TileMapBookKeeping() { clear(); }

void TileMapBookKeeping::prepareTileMapContainer(const std::string& name) {
    // An open stage is kept and the new name refused, so candidates already added are not lost.
    if (preparedContainer) {
        warn("prepareTileMapContainer", "PREPARED CONTAINER IS NOT ARCHIVED");
        return;
    }
    preparedContainer = std::make_unique<TileMapDefContainer>(name);
}

void TileMapBookKeeping::addTileMapDef(TileMapDef* def) {
    // Owned before the checks, so each early return deletes the candidate.
    std::unique_ptr<TileMapDef> owned(def);
    if (!preparedContainer) {
        warn("addTileMapDef", "PREPARED CONTAINER IS NULL");
        return;
    }
    if (!owned) {
        warn("addTileMapDef", "TileMapDef is NULL");
        return;
    }
    preparedContainer->addTileMapDef(owned.release());
}

void TileMapBookKeeping::archiveTileMapContainer() {
    if (!preparedContainer) {
        warn("archiveTileMapContainer", "PREPARED CONTAINER IS NULL");
        return;
    }
    // The move leaves preparedContainer null, which lets the next stage be prepared.
    containers.push_back(std::move(preparedContainer));
}

void TileMapBookKeeping::setLoopBeginContainerIdxToCur() {
    // Points at the stage archived next: after three stages the value is 3, the index of the
    // fourth.
    loopBeginContainerIdx = static_cast<unsigned int>(containers.size());
}

TileMapDef* TileMapBookKeeping::getNextTileMapDef() {
    if (containers.empty()) {
        warn("getNextTileMapDef", " NO CONTAINERS TO DRAW FROM");
        return nullptr;
    }
    // The wrap is tested before the draw, so the last stage is used before the stream jumps back.
    if (curContainerIdx >= containers.size()) {
        // With five stages and loop index 2 the draws go 0, 1, 2, 3, 4, 2, 3, 4, 2.
        curContainerIdx = loopBeginContainerIdx;
        // Happens when no stage was archived after the loop point was set, as the index then
        // equals the size.
        if (curContainerIdx >= containers.size()) {
            warn("getNextTileMapDef", " LOOP BEGIN IS NOT A CONTAINER - LOOPING FROM THE FIRST");
            curContainerIdx = 0;
        }
    }
    TileMapDef* def = containers[curContainerIdx]->getRandomTileMap();
    // Moves on even if the stage gave null, so one empty stage cannot hold up the stream.
    ++curContainerIdx;
    return def;
}

// Rewinds to the first stage, not the loop stage, and keeps the script.
void TileMapBookKeeping::startOver() { curContainerIdx = 0; }

void TileMapBookKeeping::clear() {
    containers.clear();
    preparedContainer.reset();
    curContainerIdx = 0;
    loopBeginContainerIdx = 0;
}

const TileMapDefContainer* TileMapBookKeeping::getTileMapContainer(int i) const {
    if (i < 0 || i >= getNumTileMaps()) return nullptr;
    return containers[i].get();
}

float TileMapBookKeeping::preloadTileMap(int i) {
    if (i < 0 || i >= getNumTileMaps()) {
        // Reported as complete, so a load without stages ends at once.
        warn("preloadTileMap", "ERROR");
        return 1.0f;
    }
    containers[i]->preload();
    // Share of stages done, provided they are loaded in order: of four, index 0 gives 0.25 and
    // index 3 gives 1.
    return static_cast<float>(i + 1) / static_cast<float>(getNumTileMaps());
}

bool TileMapBookKeeping::preloadAllTileMaps() {
    for (int i = 0; i < getNumTileMaps(); ++i) preloadTileMap(i);
    return true;
}

void TileMapBookKeeping::debug_check_if_alright1() {
    for (const auto& container : containers) container->debug_check_if_alright2();
}

// Both unload calls act on the shared map pool; the stages and the draw position stay.
void TileMapBookKeeping::unloadAllTileMaps() { PreloadedTileMapsController::I()->unloadAllTileMaps(); }
void TileMapBookKeeping::unloadUnusedTileMaps() { PreloadedTileMapsController::I()->unloadUnusedMaps(); }
