#pragma once
#include "game/core/Singleton.h"
#include "game/level/AnimationTypes.h"

namespace eng {
class FrameList;
}

// The obstacles', pickups' and splashes' animations, from the surface layer's texture of the obstacle sheet.
class AnimationGenerator_obstacles : public Singleton<AnimationGenerator_obstacles> {
public:
    // A new frame list (the caller releases it); n's delay goes into `delay`.
    eng::FrameList* getAnimationFrames(ANIMATIONS::ANITYPE n, float& delay);
    void addAnimationFrame(eng::FrameList* array, int frame, int repeats);
};
