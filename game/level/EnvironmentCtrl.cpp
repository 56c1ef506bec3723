/*
 * Loads a checkpoint in small steps and then hands out its map pieces one at a time.
 * load_checkpoint is called again until it answers 1, moving loadStage from clearing through
 * building to preloading; getNextTileMap2 then walks the pieces of the current candidate and asks
 * the book-keeping for another when they run out. The position of that walk, curTileMapDef and
 * curPieceIdx, refers to the script, so it is reset when the script is cleared and again on each
 * preload step.
 */
#include "game/level/EnvironmentCtrl.h"

#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/level/PreloadedTileMapsController.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapController.h"
#include "game/level/TileMapDef.h"
#include "game/level/TileMapSplitup.h"

namespace {
enum LOAD_STAGE { CLEAR = 0, BUILD = 1, PRELOAD = 2 };
const float kCleared = 0.1f;
const float kBuilt = 0.2f;
// The rest of the progress: a preload answer of 0.5 gives 0.2 + 0.8 * 0.5 = 0.6.
const float kPreloadShare = 0.8f;

void warn(const char* message) { UtilityController::I()->writeWarning("EnvironmentCtrl::", "getNextTileMap2", message); }
} // namespace

EnvironmentCtrl::EnvironmentCtrl() = default;
EnvironmentCtrl::~EnvironmentCtrl() = default;

float EnvironmentCtrl::load_checkpoint(EnvironmentCheckpointDef::CHECKPOINT checkpoint, bool withHeadstart,
                                       bool reuseActiveMap, std::pair<std::string, int>* activeMap) {
    if (SessionController::I()->getNextpeerSessionActive()) checkpoint = EnvironmentCheckpointDef::ONLINE_RACE;
    switch (loadStage) {
    case CLEAR:
        unload_helper();
        preloadContainerIdx = 0;
        loadStage = BUILD;
        return kCleared;
    case BUILD:
        // A negative layer means no map, as in the answer of getNextTileMap2. The reuse stage goes
        // in ahead of the checkpoint's own.
        if (reuseActiveMap && activeMap && activeMap->second >= 0) addReuseStage(*activeMap);
        if (reuseActiveMap) withHeadstart = false;
        // The checkpoint passed on this second call is the one that counts; the other steps do not
        // use it.
        EnvironmentCheckpointDef::I()->createCheckpoint(checkpoint, withHeadstart);
        loadStage = PRELOAD;
        return kBuilt;
    default: {
        const float x = TileMapBookKeeping::I()->preloadTileMap(preloadContainerIdx++);
        curTileMapDef = nullptr;
        curPieceIdx = 0;
        // Back to the first step, so the next call begins a new load.
        if (x >= 1.f) loadStage = CLEAR;
        return kBuilt + kPreloadShare * x;
    }
    }
}

void EnvironmentCtrl::addReuseStage(const std::pair<std::string, int>& activeMap) {
    reuseSplitup = std::make_unique<TileMapSplitup>();
    reuseSplitup->setDebugName("REUSE ACTIVE MAP " + activeMap.first);
    reuseSplitup->addPiece(activeMap.first);
    TileMapBookKeeping* bookKeeping = TileMapBookKeeping::I();
    bookKeeping->prepareTileMapContainer("REUSE ACTIVE MAP CONTAINER");
    bookKeeping->addTileMapDef(new TileMapDef(reuseSplitup.get(), activeMap.second));
    bookKeeping->archiveTileMapContainer();
}

bool EnvironmentCtrl::takeNextCandidate(const char* error) {
    curTileMapDef = TileMapBookKeeping::I()->getNextTileMapDef();
    curPieceIdx = 0;
    if (curTileMapDef) return true;
    warn(error);
    return false;
}

std::pair<std::string, int> EnvironmentCtrl::getNextTileMap2() {
    const std::pair<std::string, int> nothing("", -1);
    if (!curTileMapDef && !takeNextCandidate("ERROR1")) return nothing;
    // A candidate of two pieces answers twice, with the same object layer, before the next one is
    // taken.
    if (!curTileMapDef->doesPieceExist(curPieceIdx)) {
        if (!takeNextCandidate("ERROR2")) return nothing;
        if (!curTileMapDef->doesPieceExist(0)) warn("ERROR3");
    }
    std::pair<std::string, int> piece(curTileMapDef->getTileMap(curPieceIdx), curTileMapDef->getObjLayerIdx());
    ++curPieceIdx;
    return piece;
}

void EnvironmentCtrl::startOver() {
    curTileMapDef = nullptr;
    curPieceIdx = 0;
}

std::string EnvironmentCtrl::getCheckPointName(EnvironmentCheckpointDef::CHECKPOINT checkpoint) {
    return EnvironmentCheckpointDef::I()->getCheckPointName(checkpoint);
}

// The live chain goes first: its maps are the pool's, and its candidate points into the script.
void EnvironmentCtrl::unload_helper() {
    if (TileMapController::exists()) TileMapController::I()->reset();
    if (EnvironmentCtrl::exists()) EnvironmentCtrl::I()->startOver();
    TileMapBookKeeping::I()->clear();
    TileMapBookKeeping::I()->unloadAllTileMaps();
    // Freed after the book-keeping is cleared, because the reuse candidate was given a plain
    // pointer to it.
    if (EnvironmentCtrl::exists()) EnvironmentCtrl::I()->reuseSplitup.reset();
}

void EnvironmentCtrl::writeDbg() const {
    TileMapBookKeeping::I()->writeDbg();
    PreloadedTileMapsController::I()->writeDbg();
}
