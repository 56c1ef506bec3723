#pragma once
#include "game/menus/EntityTutorialPrompt.h"

// An arrow that sweeps once up the screen for a jump, or upside down once down it for a dive.
class EntityTutorialArrow : public EntityTutorialPrompt {
public:
    explicit EntityTutorialArrow(ENTITY_TYPES::types type);

    void update() override;

private:
    GUIControl* mArrow;
    bool mIsJump;
    Vector2 mStart;
    Vector2 mEnd;
    float mPhase;
    int mSweeps = 0;
};
