/*
 * Gives access to the files of one candidate through its splitup, which it points to but never
 * deletes. Without a splitup the candidate has no pieces, and preloading it does nothing.
 */
#include "game/level/TileMapDef.h"

#include <iostream>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/TileMapSplitup.h"
#include "runtime/engine/TileMapNode.h"

TileMapDef::TileMapDef(TileMapSplitup* splitup, int objLayerIdx) : splitup(splitup), objLayerIdx(objLayerIdx) {}

bool TileMapDef::doesPieceExist(int i) const { return splitup && i >= 0 && i < splitup->getNumPieces(); }

// An index outside the pieces, or a missing splitup, gives a warning and an empty name.
std::string TileMapDef::getTileMap(int i) const {
    if (doesPieceExist(i)) return splitup->getPiece(i);
    UtilityController::I()->writeWarning("TileMapDef::", "getTileMap", "ERROR");
    return "";
}

void TileMapDef::preload() {
    if (splitup) splitup->preload();
}

// Stops at the first index without a piece, so getTileMap never warns from here.
void TileMapDef::debug_check_if_alright3() {
    for (int i = 0; doesPieceExist(i); ++i) {
        const std::string file = getTileMap(i);
        eng::TileMapNode* map = eng::TileMapNode::load(file, Globals::I()->isHd(), "testmap_summer");
        ObstaclesSpawnController::I()->parseObstaclesFromTileMap(map, eng::Point(0, 0), objLayerIdx, file);
    }
}

void TileMapDef::writeDbg() const {
    if (splitup) splitup->writeDbg();
    std::cout << " OBJ LAYER: " << objLayerIdx << std::endl;
}
