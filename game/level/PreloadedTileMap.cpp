/*
 * Loads one tile map with the tileset picked by season and holds a reference to it for the life of
 * the entry.
 */
#include "game/level/PreloadedTileMap.h"

#include <iostream>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/SeasonController.h"
#include "runtime/engine/TileMapNode.h"

PreloadedTileMap::PreloadedTileMap(const std::string& file) : fileName(file) {
    tiledMap = eng::TileMapNode::load(file, Globals::I()->isHd(), getTilesetName());
    // The reference keeps the map alive while no parent node holds it; the destructor gives it
    // back.
    if (tiledMap) tiledMap->retain();
    else
        UtilityController::I()->writeWarning("PreloadedTileMap::PreloadedTileMap::", "PreloadedTileMap",
                                             " tilmap was not created");
}

PreloadedTileMap::~PreloadedTileMap() {
    if (tiledMap) tiledMap->release();
}

std::string PreloadedTileMap::getTilesetName() {
    switch (SeasonController::I()->getSeason_cur()) {
    case SEASONS::AUTOMN: return "testmap_autumn";
    case SEASONS::WINTER: return "testmap_winter";
    // Summer and a season value outside the enum both end here.
    default: return "testmap_summer";
    }
}

void PreloadedTileMap::writeDbg() const {
    std::cout << " TileMap: " << fileName << "         IsInUse: " << inUse << std::endl;
}
