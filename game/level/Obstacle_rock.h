#pragma once
#include "game/level/ObstacleBody.h"

// A rock (the fish jumps it) or a cliff (nothing passes it): one circle.
class Obstacle_rock : public ObstacleBody {
public:
    explicit Obstacle_rock(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void destroyByTovik() override;
};
