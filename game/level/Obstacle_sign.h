#pragma once
#include "game/level/ObstacleBody.h"

// A sign under the water; it never touches the fish.
class Obstacle_sign : public ObstacleBody {
public:
    explicit Obstacle_sign(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void pauseAnimations() override {}
    void resumeAnimations() override {}
};
