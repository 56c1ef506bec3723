#pragma once
#include "game/level/ObstacleBody.h"

// A blocker nobody sees: one circle the fish must jump, on an empty sprite.
class Obstacle_invisible : public ObstacleBody {
public:
    explicit Obstacle_invisible(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void pauseAnimations() override {}
    void resumeAnimations() override {}
    // Gone at the next update, without a word.
    void destroyByTovik() override { destroyed = true; }
};
