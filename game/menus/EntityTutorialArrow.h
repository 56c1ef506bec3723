#pragma once
#include "game/run/EntityShowingNothing.h"
#include "game/run/EntityTypes.h"

// The tutorial arrow for a jump or a dive.
class EntityTutorialArrow : public EntityShowingNothing {
public:
    explicit EntityTutorialArrow(ENTITY_TYPES::types) {}
};
