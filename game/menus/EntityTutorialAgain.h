#pragma once
#include "game/menus/EntityTutorialPrompt.h"

// "TRY AGAIN", blinking three times and ending hidden.
class EntityTutorialAgain : public EntityTutorialPrompt {
public:
    // Its hidden phase takes the finishing state, and it ends one state later.
    enum { STATE_HIDDEN = STATE_FINISHING, STATE_AGAIN_DONE = STATE_DONE + 1 };

    explicit EntityTutorialAgain(ENTITY_TYPES::types type);

    void update() override;
    bool done() override { return mPromptState == STATE_AGAIN_DONE; }
    void turnOn();
    void turnOff();

private:
    int mBlinkFrames = 0;
    int mBlinks = 0;
};
