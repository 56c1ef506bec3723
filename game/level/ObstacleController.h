#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/ObstaclesTypes.h"
#include "runtime/engine/Geometry.h"

class Obstacle;
class Sphere;

// The factory and owner of every river object: it drives their per-frame phases in creation order
// and deletes each one once it says it is done.
class ObstacleController : public Singleton<ObstacleController> {
public:
    using OBSTACLES_TYPE = OBSTACLES_TYPES::OBSTACLES_TYPE;
    // Builds the object of a type, or null for a type no kind builds.
    using ObstacleMaker = Obstacle* (*)(OBSTACLES_TYPE type);

    ObstacleController();
    ~ObstacleController();

    void request_create(OBSTACLES_TYPE type, eng::Point p);

    void update();
    void update_beforeColision();
    void update_afterColision();

    void request_destroyObstacleAtIndex(int i);
    void request_destroyObstacle(Obstacle* o);
    void request_destroyObstacleSphereOwner(Sphere* s);
    void request_destroyAllObstacles();
    void reset() { request_destroyAllObstacles(); }
    void killObstacle(Obstacle* o);

    void hack_tell_pelinora_to_go_away();
    bool readyToSpawnPelinora();
    bool readyToSpawnSpecialCase() { return true; }
    bool readyToSpawnPowerupXmas(OBSTACLES_TYPE type);

    void pause_animations();
    void resume_animations();
    void ntf_tovik_jump_begin();
    void ntf_tovik_jump_end();
    void ntf_tovik_dive_begin();
    void ntf_tovik_dive_end();

    bool IsCollisionWithKillingObstaclesEnabled() const { return killingCollisionsEnabled; }
    void request_disable_collision_with_killing_obstacles();
    void request_enable_collision_with_killing_obstacles();

    // Null when none is closer than 10000.
    Obstacle* getNearestObstacle(eng::Point p);
    bool doesObstacleExist(Obstacle* o) const;
    int getNumberOfObstacles() const { return static_cast<int>(obstacles.size()); }
    // Null outside the list.
    Obstacle* getObstacle(int i) const;
    void writeDbg();

protected:
    ObstacleMaker maker;

private:
    // The common steps of a new object: its kind, its place, its collisions; then it is kept.
    void addObstacle(Obstacle* o, OBSTACLES_TYPE type, eng::Point p);
    // -1 when the obstacle is not in the list.
    int getObstacleIndex(Obstacle* o) const;
    bool gamePaused() const;
    // In list order; objects created meanwhile are visited too.
    void forEach(void (Obstacle::*step)());

    std::vector<Obstacle*> obstacles;
    bool killingCollisionsEnabled = true;
};
