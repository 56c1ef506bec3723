/*
 * Sets up a blocker from an empty frame and a single circle, one tile in radius, at its centre.
 */
#include "game/level/Obstacle_invisible.h"

#include "game/core/Globals.h"

Obstacle_invisible::Obstacle_invisible(OBSTACLES_TYPES::OBSTACLES_TYPE type)
    : ObstacleBody("Obstacle_invisible", type, TextureSheet_obstacles::SHEET_UNDER, TextureSheet_obstacles::kEmptyFrame,
                   0) {
    addCircle(eng::Point(0, 0), Globals::I()->getTileSize(), Sphere::WT_SURFACE_UNDER);
}
