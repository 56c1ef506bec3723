/*
 * Builds the closing prompt; the doubled glow and the thumb share one offset, so they stay centred
 * on each other when the holder is placed.
 */
#include "game/menus/EntityTutorialYouAreReady.h"

EntityTutorialYouAreReady::EntityTutorialYouAreReady(ENTITY_TYPES::types type) : EntityTutorialTimedPrompt(type) {
    addPicture("tutorial/score_glow", Vector2(0.f, 0.07f), true, Vector2(2.f, 2.f));
    addPicture("tutorial/thumbs_up", Vector2(0.f, 0.07f), true);
    addLabel("TXT__TUTORIAL__YOU_ARE_READY", Vector2(0.9f, 0.08f), Vector2(0.f, -0.18f));
    placeHolder(Vector2(0.5f, 0.7f));
}
