#pragma once
#include "game/core/Singleton.h"
#include "game/level/AnimationTypes.h"

namespace eng {
class FrameList;
}

// The chaser's animations from its sheet.
class AnimationGenerator_pelinora : public Singleton<AnimationGenerator_pelinora> {
public:
    // A new frame list (the caller releases it); n's delay goes into `delay`.
    eng::FrameList* getAnimationFrames(ANIMATIONS::ANITYPE n, float& delay);
    void addAnimationFrame(eng::FrameList* array, int frame, int repeats);
};
