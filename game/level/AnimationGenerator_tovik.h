#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/AnimationDef.h"
#include "game/level/AnimationTypes.h"
#include "game/level/CustomDispAnimation.h"

namespace eng {
class FrameList;
}

// The character's animations from its sheet, with the overlays' displacement lists of the
// jumps and dives. Lives for the whole process; the lists survive every rebuild.
class AnimationGenerator_tovik : public Singleton<AnimationGenerator_tovik> {
public:
    // Which frames each animation shows, in order; the stand-in art draws each frame from it.
    static const std::vector<AnimationDef>& table();
    // A new frame list (the caller releases it); n's delay goes into `delay`.
    eng::FrameList* getAnimationFrames(ANIMATIONS::ANITYPE n, float& delay);
    void addAnimationFrame(eng::FrameList* array, int frame, int repeats, bool hasDisp, float disp,
                           ANIMATIONS::ANITYPE n);
    void addCustomAniDisp(ANIMATIONS::ANITYPE n, float disp, int repeats);
    // Null for animations without displacement.
    CustomDispAnimation* getCustomDispAnimation(ANIMATIONS::ANITYPE n);

private:
    std::map<ANIMATIONS::ANITYPE, std::unique_ptr<CustomDispAnimation>> dispAnimations;
};
