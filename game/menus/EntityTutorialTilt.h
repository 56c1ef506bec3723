#pragma once
#include "game/menus/EntityTutorialTimedPrompt.h"

// "TILT TO PICK UP STARS" under a tilted device, 0.6 of the screen wide.
class EntityTutorialTilt : public EntityTutorialTimedPrompt {
public:
    explicit EntityTutorialTilt(ENTITY_TYPES::types type);
};
