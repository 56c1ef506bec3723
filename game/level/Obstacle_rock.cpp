/*
 * Sets up a rock or a cliff as one circle and breaks it up when the fish smashes it. The type
 * decides the animation and the water layers the circle blocks.
 */
#include "game/level/Obstacle_rock.h"

#include "game/core/Globals.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/SoundDef.h"

Obstacle_rock::Obstacle_rock(OBSTACLES_TYPES::OBSTACLES_TYPE type)
    : ObstacleBody("Obstacle_rock", type, TextureSheet_obstacles::SHEET_SURFACE, TextureSheet_obstacles::kEmptyFrame,
                   4) {
    Sphere::WATER_TYPE layer = Sphere::WT_SURFACE_UNDER;
    if (type == OBSTACLES_TYPES::OBSTACLES_ROCK) {
        runAnimation(ANIMATIONS::ANI_ROCK);
    } else if (type == OBSTACLES_TYPES::OBSTACLES_CLIFF) {
        runAnimation(ANIMATIONS::ANI_CLIFF);
        layer = Sphere::WT_ALL;
    }
    const float tile = Globals::I()->getTileSize();
    addCircle(eng::Point(-0.025f * tile, 0), tile, layer);
}

void Obstacle_rock::destroyByTovik() {
    reportSmash();
    // One burst in place of three when the frame rate is already low, to spare slow devices.
    spawnDebris(ParticleController2::PST_DESTROY_ROCK, SlowDevicePerformanceCtrl::I()->isFpsLow() ? 1 : 3);
    destroyed = true;
    shakeWorld();
    SoundDef::I()->ntf_death_collision_hard_surface();
    popUp(50);
}
