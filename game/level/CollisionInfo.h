#pragma once
#include "game/level/BorderType.h"
#include "runtime/engine/Geometry.h"

// The answer of a bank query: whether the point lies in a bank and where the bank's edge is at its height.
class CollisionInfo {
public:
    CollisionInfo() { reset(); }
    void reset();

    bool collision;
    // Map coordinates.
    eng::Point borderPos;
    // Column and row of the nearest water tile.
    eng::Point tileOutIdx;
    int nearestMovableTileCol;
    BORDER_TYPE collisionBorderType;
};
