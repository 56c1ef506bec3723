#pragma once
#include "game/level/ObstacleBody.h"

// A bridge over the river, two ends around its middle pieces; only a jumping fish hits it, and a
// smashing fish breaks bits off it frame after frame while the bridge stays.
class Obstacle_bridge : public ObstacleBody {
public:
    explicit Obstacle_bridge(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void pauseAnimations() override {}
    void resumeAnimations() override {}
    void destroyByTovik() override;

    // Centred on the obstacle's position, with its circles.
    void createBridge(int middlePieces);
    void createCollisionSpheres(float width);

    int getHits() const { return hits; }

private:
    int hits = 0;
};
