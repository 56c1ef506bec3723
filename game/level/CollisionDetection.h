#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

class CollisionInfo;
class CollisionModel;

// The bank test of the steering node against the bank grid of the map under the fish. Points are in map
// coordinates: from the map's bottom-left corner, y up the river.
class CollisionDetection : public Singleton<CollisionDetection> {
public:
    // None makes every query answer none.
    void setCollisionModel(CollisionModel* model);
    CollisionModel* getCollisionModel() const { return model; }
    void ntf_collisionModelIsDestroyed(CollisionModel* destroyed);

    // The tile (column, row from the top) that holds a point, clamped to the map.
    eng::Point tilePosFromWorldPos(const eng::Point& point) const;
    // The centre of a tile.
    eng::Point worldPosFromtilePos(const eng::Point& tilePos) const;

    // Null without an active model; otherwise the model's reused answer.
    CollisionInfo* collide(const eng::Point& point);
    // Withdraws a collision that a slanted border tile leaves in the water and sets the bank's edge.
    void performSmoothCollisionDetection(CollisionInfo* info, const eng::Point& point, const eng::Point& tilePos,
                                         const eng::Point& outTilePos);

private:
    CollisionModel* model = nullptr;
    eng::Size mapSize;
    eng::Size tileSize;
};
