/*
 * Moves one arrow picture along a vertical line, eased by half a cosine wave. The constructor
 * fixes both end points, and update walks the inherited state from created to done around a single
 * sweep.
 */
#include "game/menus/EntityTutorialArrow.h"

#include <cmath>
#include <utility>

#include "game/core/Globals.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
// The sweep covers pi, so at 0.06 a step 52 updates place the arrow and the 53rd passes the full
// turn.
const float kPhaseStep = 0.06f;
const double kFullTurn = 2 * 3.14159265358979323846;
} // namespace

// Below the screen until its first positioned update.
EntityTutorialArrow::EntityTutorialArrow(ENTITY_TYPES::types type)
    : EntityTutorialPrompt(type), mIsJump(type == ENTITY_TYPES::ET_TUTORIAL_ARROW_JUMP), mPhase(MathHelper::Pi) {
    mArrow = addPicture("tutorial/arrow", Vector2(0.5f, -1.f), true, Vector2(1.f, mIsJump ? 1.f : -1.f));
    placeHolder(Vector2(0.f, 0.f));
    const float h = Globals::I()->getScreenHeight();
    // Both ends take x from the placed picture, so the arrow has to be added before this and only
    // y differs.
    mStart = mEnd = mArrow->Position.Get();
    mStart.y = 0.3f * h;
    mEnd.y = 0.8f * h;
    // A dive runs the same line backwards, from 0.8 to 0.3 of the height.
    if (!mIsJump) std::swap(mStart, mEnd);
}

void EntityTutorialArrow::update() {
    switch (mPromptState) {
    case STATE_CREATED: mPromptState = STATE_SHOWING; break;
    case STATE_SHOWING:
        mPhase += kPhaseStep;
        if (mPhase > kFullTurn) {
            // This update leaves the arrow where the last step put it, just short of its end.
            mPhase = MathHelper::Pi;
            if (++mSweeps > 0) mPromptState = STATE_FINISHING;
            break;
        }
        // At pi the cosine is -1 and the factor 0, which is mStart; towards two pi it nears 1 and
        // mEnd. Halfway, at 1.5 pi, it is 0.5.
        mArrow->Position = Vector2(mStart.x, mStart.y + (mEnd.y - mStart.y) * 0.5f * (std::cos(mPhase) + 1.f));
        break;
    case STATE_FINISHING: mPromptState = STATE_DONE; break;
    default: break;
    }
}
