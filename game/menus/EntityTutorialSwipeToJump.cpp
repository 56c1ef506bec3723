/*
 * Builds the swipe hint from one arrow sprite, mirrored by a y scale of -1 for a dive, and a label
 * whose text follows the same flag.
 */
#include "game/menus/EntityTutorialSwipeToJump.h"

EntityTutorialSwipeToJump::EntityTutorialSwipeToJump(ENTITY_TYPES::types type)
    : EntityTutorialTimedPrompt(type), mIsJump(type == ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_JUMP) {
    addPicture("tutorial/arrow", Vector2(0.f, 0.07f), true, Vector2(1.f, mIsJump ? 1.f : -1.f));
    addLabel(mIsJump ? "TXT__TUTORIAL__SWIPE_TO_JUMP" : "TXT__TUTORIAL__SWIPE_TO_DIVE", Vector2(0.9f, 0.04f),
             Vector2(0.f, -0.08f));
    placeHolder(Vector2(0.5f, 0.7f));
}
