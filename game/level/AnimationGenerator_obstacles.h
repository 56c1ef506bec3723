#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/AnimationDef.h"
#include "game/level/AnimationTypes.h"

namespace eng {
class FrameList;
}

// The obstacles', pickups' and splashes' animations, from the surface layer's texture of the obstacle sheet.
class AnimationGenerator_obstacles : public Singleton<AnimationGenerator_obstacles> {
public:
    // Which frames each animation shows, in order; the stand-in art draws each frame from it.
    static const std::vector<AnimationDef>& table();
    // A new frame list (the caller releases it); n's delay goes into `delay`.
    eng::FrameList* getAnimationFrames(ANIMATIONS::ANITYPE n, float& delay);
    void addAnimationFrame(eng::FrameList* array, int frame, int repeats);
};
