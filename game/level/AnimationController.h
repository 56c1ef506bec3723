#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/AnimationTypes.h"

namespace eng {
class Animation;
}

// Builds every frame animation of the river world into the engine's animation cache at once,
// from the loaded sheets, and hands them out by number.
class AnimationController : public Singleton<AnimationController> {
public:
    AnimationController();
    // Purges the engine's whole animation cache.
    ~AnimationController();

    // Null for 0 and, with a warning, for numbers outside the enumeration.
    eng::Animation* getAnimation(ANIMATIONS::ANITYPE n);

private:
    void createAnimation(ANIMATIONS::ANITYPE n);
    // Once per sheet and build.
    void warnSheetMissing(const std::string& sheet);

    std::vector<std::string> keys;
    std::vector<std::string> sheetsWarned;
};
