#include "game/level/TileMapDef.h"

#include <iostream>

#include "game/core/UtilityController.h"
#include "game/level/TileMapSplitup.h"

TileMapDef::TileMapDef(TileMapSplitup* splitup, int objLayerIdx) : splitup(splitup), objLayerIdx(objLayerIdx) {}

bool TileMapDef::doesPieceExist(int i) const { return splitup && i >= 0 && i < splitup->getNumPieces(); }

std::string TileMapDef::getTileMap(int i) const {
    if (doesPieceExist(i)) return splitup->getPiece(i);
    UtilityController::I()->writeWarning("TileMapDef::", "getTileMap", "ERROR");
    return "";
}

void TileMapDef::preload() {
    if (splitup) splitup->preload();
}

void TileMapDef::writeDbg() const {
    if (splitup) splitup->writeDbg();
    std::cout << " OBJ LAYER: " << objLayerIdx << std::endl;
}
