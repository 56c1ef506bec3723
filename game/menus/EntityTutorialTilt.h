#pragma once
#include "game/run/EntityShowingNothing.h"
#include "game/run/EntityTypes.h"

// The tutorial prompt to tilt.
class EntityTutorialTilt : public EntityShowingNothing {
public:
    explicit EntityTutorialTilt(ENTITY_TYPES::types) {}
};
