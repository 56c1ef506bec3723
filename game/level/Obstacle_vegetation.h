#pragma once
#include "game/level/ObstacleBody.h"

// A plant above the water; it never touches the fish.
class Obstacle_vegetation : public ObstacleBody {
public:
    explicit Obstacle_vegetation(OBSTACLES_TYPES::OBSTACLES_TYPE type);
};
