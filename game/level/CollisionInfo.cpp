/*
 * Resets the reused answer so no earlier result carries over.
 */
#include "game/level/CollisionInfo.h"

void CollisionInfo::reset() {
    collision = false;
    borderPos = eng::Point();
    tileOutIdx = eng::Point();
    nearestMovableTileCol = -1;
    collisionBorderType = BT_STRAIGHT;
}
