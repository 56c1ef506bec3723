#pragma once
#include "game/run/EntityShowingNothing.h"
#include "game/run/EntityTypes.h"

// The tutorial prompt to swipe up or down.
class EntityTutorialSwipeToJump : public EntityShowingNothing {
public:
    explicit EntityTutorialSwipeToJump(ENTITY_TYPES::types) {}
};
