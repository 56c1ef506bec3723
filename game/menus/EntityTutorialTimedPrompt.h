#pragma once
#include "game/menus/EntityTutorialPrompt.h"

// A prompt that shows for a fixed count of updates and then goes: done in its 184th update.
class EntityTutorialTimedPrompt : public EntityTutorialPrompt {
public:
    void update() override;

protected:
    using EntityTutorialPrompt::EntityTutorialPrompt;

    int mFramesLeft = 180;
};
