/*
 * Stores the file of one river piece in a vector that addPiece holds to a single entry, so 0 is
 * the one valid index once a file is set.
 */
#include "game/level/TileMapSplitup.h"

#include <iostream>

#include "game/core/UtilityController.h"
#include "game/level/PreloadedTileMapsController.h"

void TileMapSplitup::addPiece(const std::string& file) {
    // The first file stays: a further call changes nothing, even with the same name.
    if (!pieces.empty()) {
        UtilityController::I()->writeWarning("TileMapSplitup::", "addPiece", "ONLY_ONE_PIECE_ALLOWED");
        return;
    }
    pieces.push_back(file);
}

void TileMapSplitup::setDebugName(const std::string& name) { debugName = name; }

int TileMapSplitup::getNumPieces() const { return static_cast<int>(pieces.size()); }

// With one file stored, index 3 warns and still returns that file.
std::string TileMapSplitup::getPiece(int i) const {
    if (i >= 0 && i < getNumPieces()) return pieces[i];
    UtilityController::I()->writeWarning("TileMapSplitup::", "getPiece", " idx is not valid!!");
    // Falls back to the first file; a piece without a file has nothing to fall back to.
    return pieces.empty() ? std::string() : pieces.front();
}

void TileMapSplitup::preload() {
    for (const std::string& file : pieces) PreloadedTileMapsController::I()->preload(file);
}

void TileMapSplitup::writeDbg() const {
    std::cout << "TILE_MAP_NAME: " << debugName << std::endl;
    for (const std::string& file : pieces) std::cout << file << std::endl;
}
