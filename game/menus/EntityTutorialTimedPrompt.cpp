/*
 * Steps a prompt through its states, holding the showing state by a countdown.
 */
#include "game/menus/EntityTutorialTimedPrompt.h"

void EntityTutorialTimedPrompt::update() {
    switch (mPromptState) {
    case STATE_CREATED: mPromptState = STATE_SHOWING; break;
    case STATE_SHOWING:
        // The test reads the value before it drops: 180 down to 0 stay, and the 182nd showing
        // update sees -1 and moves on.
        if (mFramesLeft-- < 0) mPromptState = STATE_FINISHING;
        break;
    case STATE_FINISHING: mPromptState = STATE_DONE; break;
    default: break;
    }
}
