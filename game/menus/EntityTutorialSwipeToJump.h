#pragma once
#include "game/menus/EntityTutorialTimedPrompt.h"

// "SWIPE TO JUMP" under an arrow pointing up, or "SWIPE TO DIVE" under one pointing down.
class EntityTutorialSwipeToJump : public EntityTutorialTimedPrompt {
public:
    explicit EntityTutorialSwipeToJump(ENTITY_TYPES::types type);

private:
    bool mIsJump;
};
