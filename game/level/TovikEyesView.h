#pragma once
#include "game/level/AnimationTypes.h"

namespace eng {
class Sprite;
}

struct EYE_TYPES {
    enum TYPE : int { EYES_BOOST = 0, EYES_PELINORA = 1, EYES_COMBO = 2, EYES_SLIDE_BANKS = 3 };
};

// One eye look: a sprite over the character's body running the look's animation in a loop.
class TovikEyesView {
public:
    TovikEyesView(eng::Sprite* parent, EYE_TYPES::TYPE t);
    // Takes the eye sprite off the body.
    ~TovikEyesView();
    TovikEyesView(const TovikEyesView&) = delete;
    TovikEyesView& operator=(const TovikEyesView&) = delete;

    void runAnimation(ANIMATIONS::ANITYPE n);
    // Clamped to 0..255; NaN is 0.
    void setOpacity(float o);

private:
    eng::Sprite* sprite;
};
