#pragma once
#include "game/core/SoundDef.h"
#include "game/level/ObstaclesTypes.h"
#include "game/run/Boost.h"
#include "game/run/CameraZoomController.h"

// One spawn record of a map's object layer: an obstacle to create or an event to trigger when the
// view comes close to it. Only the fields of its kind are read.
class SpawnObstacle {
public:
    enum SPAWN_TYPES : int { ST_OBSTACLE = 0, ST_CAMERA_ZOOM = 1, ST_SPEED = 2, ST_SOUND = 3 };

    SpawnObstacle(OBSTACLES_TYPES::OBSTACLES_TYPE type, float x, float y, SPAWN_TYPES kind,
                  CameraZoomController::CAMERA_ZOOM_SETTINGS zoom, Boost::BOOSTTYPE boost,
                  SoundDef::SOUND_TRIGGER_EVENT sound)
        : type(type), kind(kind), zoom(zoom), boost(boost), sound(sound), x(x), y(y) {}

    OBSTACLES_TYPES::OBSTACLES_TYPE type;
    SPAWN_TYPES kind;
    CameraZoomController::CAMERA_ZOOM_SETTINGS zoom;
    Boost::BOOSTTYPE boost;
    SoundDef::SOUND_TRIGGER_EVENT sound;
    float x;
    float y;
};
