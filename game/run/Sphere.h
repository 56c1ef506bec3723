/*
 * Holds a circle's place, size and layer together with the result of the last collision pass. The
 * centre is the anchor plus a fixed offset: setAnchorPos() moves the anchor itself, while setPos()
 * works back from the wanted centre. SphereCollisionController writes the contact fields during
 * its pass, and owners read them afterwards.
 */
#pragma once
#include "game/level/ObstaclesTypes.h"
#include "runtime/engine/Geometry.h"

class Obstacle;

// One collision circle of the river: the fish's or an obstacle's. It lives on a water layer and
// keeps the latest contact that the sphere collision recorded for it.
class Sphere {
public:
    enum TYPE { TYPE_MOVABLE = 0, TYPE_FIXED = 1 };
    enum WATER_TYPE {
        WT_NONE = 0,
        WT_UNDER = 1,
        WT_SURFACE = 2,
        WT_ABOVE = 3,
        WT_SURFACE_UNDER = 4,
        WT_SURFACE_ABOVE = 5,
        WT_ALL = 6
    };

    Sphere(TYPE type, eng::Point anchor, eng::Point offset, float radius);

    // Whether circles on these two layers can touch.
    static bool layersTouch(WATER_TYPE a, WATER_TYPE b);

    eng::Point getPos() const { return anchor + offset; }
    // Puts the centre on p.
    void setPos(eng::Point p) { anchor = p - offset; }
    eng::Point getAnchorPos() const { return anchor; }
    void setAnchorPos(eng::Point p) { anchor = p; }

    // The scaled size is what collides; the stored radius stays unscaled, so setScale() replaces
    // the earlier scale instead of adding to it.
    float getRadius() const { return radius * scale; }
    void setScale(float s) { scale = s; }
    bool isMovable() const { return type == TYPE_MOVABLE; }
    bool isInside(eng::Point p) const;

    bool getCollision() const { return collision; }
    void setCollision(bool c) { collision = c; }
    WATER_TYPE getWaterType() const { return layer; }
    void setWaterType(WATER_TYPE w) { layer = w; }
    float getPenetrationDepthX() const { return penetrationDepthX; }
    void setPenetrationDepthX(float d) { penetrationDepthX = d; }
    OBSTACLES_TYPES::OBSTACLES_TYPE getCollisionObjectType() const { return collisionObjectType; }
    void setCollisionObjectType(OBSTACLES_TYPES::OBSTACLES_TYPE t) { collisionObjectType = t; }
    OBSTACLES_TYPES::OBSTACLES_TYPE getOwnerObjectType() const { return ownerObjectType; }
    void setOwnerObjectType(OBSTACLES_TYPES::OBSTACLES_TYPE t) { ownerObjectType = t; }
    Sphere* getCollidingSphere() const { return collidingSphere; }
    void setCollidingSphere(Sphere* s) { collidingSphere = s; }
    Obstacle* getOwnerObstacle() const { return ownerObstacle; }
    void setOwnerObstacle(Obstacle* o) { ownerObstacle = o; }

private:
    WATER_TYPE layer = WT_UNDER;
    TYPE type;
    eng::Point anchor;
    eng::Point offset;
    float radius;
    bool collision = false;
    // Horizontal overlap as a share of this circle's own diameter: with radii 2 and 1 and centres
    // 2 apart in x, the overlap is 1, giving 0.25 for the larger and 0.5 for the smaller. Like
    // collisionObjectType it is not cleared before a pass, so it means something only while
    // collision is true.
    float penetrationDepthX = 0.f;
    OBSTACLES_TYPES::OBSTACLES_TYPE collisionObjectType = OBSTACLES_TYPES::OBSTACLES_NONE;
    OBSTACLES_TYPES::OBSTACLES_TYPE ownerObjectType = OBSTACLES_TYPES::OBSTACLES_NONE;
    // Not owned. The controller resets it before each pass and when the partner is removed.
    Sphere* collidingSphere = nullptr;
    float scale = 1.f;
    Obstacle* ownerObstacle = nullptr;
};
