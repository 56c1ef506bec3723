#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class TileMapNode;
}

// Spawns the obstacles of the object layers of the maps the river places.
class ObstaclesSpawnController : public Singleton<ObstaclesSpawnController> {
public:
    // Nothing spawns yet.
    void parseObstaclesFromTileMap(eng::TileMapNode*, const eng::Point&, int, const std::string&) {}
};
