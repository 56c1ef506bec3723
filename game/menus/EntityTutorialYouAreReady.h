#pragma once
#include "game/run/EntityShowingNothing.h"
#include "game/run/EntityTypes.h"

// The tutorial prompt at its end.
class EntityTutorialYouAreReady : public EntityShowingNothing {
public:
    explicit EntityTutorialYouAreReady(ENTITY_TYPES::types) {}
};
