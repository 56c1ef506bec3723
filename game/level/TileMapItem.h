#pragma once
#include <memory>
#include <string>
#include <utility>

#include "game/level/TileMap.h"

// One link of the river's chain of maps, newest at the head.
struct TileMapItem {
    TileMapItem(TileMap* map, const std::string& id, const std::pair<std::string, int>& piece)
        : map(map), id(id), piece(piece) {}

    std::unique_ptr<TileMap> map;
    TileMapItem* older = nullptr;
    TileMapItem* newer = nullptr;
    std::string id;
    // The file and object layer the map was made from.
    std::pair<std::string, int> piece;
};
