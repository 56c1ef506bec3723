#pragma once
#include "game/menus/EntityTutorialTimedPrompt.h"

// The closing "YOU ARE READY" with a thumbs-up over a glow.
class EntityTutorialYouAreReady : public EntityTutorialTimedPrompt {
public:
    explicit EntityTutorialYouAreReady(ENTITY_TYPES::types type);
};
