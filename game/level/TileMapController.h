#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

// The river's chain of tile maps.
class TileMapController : public Singleton<TileMapController> {
public:
    // Where the map that holds the fish begins; the zero point while no map is streamed.
    eng::Point getCollisionTileMapBeginPos() const { return eng::Point(); }
};
