#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/AnimationDef.h"
#include "game/level/AnimationTypes.h"

namespace eng {
class FrameList;
}

// The chaser's animations from its sheet.
class AnimationGenerator_pelinora : public Singleton<AnimationGenerator_pelinora> {
public:
    // Which frames each animation shows, in order; the stand-in art draws each frame from it.
    static const std::vector<AnimationDef>& table();
    // A new frame list (the caller releases it); n's delay goes into `delay`.
    eng::FrameList* getAnimationFrames(ANIMATIONS::ANITYPE n, float& delay);
    void addAnimationFrame(eng::FrameList* array, int frame, int repeats);
};
