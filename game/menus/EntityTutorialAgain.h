#pragma once
#include "game/run/EntityShowingNothing.h"
#include "game/run/EntityTypes.h"

// The tutorial prompt after a death.
class EntityTutorialAgain : public EntityShowingNothing {
public:
    explicit EntityTutorialAgain(ENTITY_TYPES::types) {}
};
