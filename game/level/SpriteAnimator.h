#pragma once
#include "game/level/AnimationTypes.h"

namespace eng {
class Action;
class Sprite;
} // namespace eng

// How the river's creatures show a frame animation on their sprite; each start stops what the sprite
// ran before. Nothing runs without a sprite or an animation.
class SpriteAnimator {
public:
    static void loop(eng::Sprite* sprite, ANIMATIONS::ANITYPE animation);
    // Stops on the last frame.
    static void once(eng::Sprite* sprite, ANIMATIONS::ANITYPE animation);
    // Shows the sprite, plays once, then runs the call; false when nothing runs, so no call will come.
    static bool onceThen(eng::Sprite* sprite, ANIMATIONS::ANITYPE animation, eng::Action* call);
};
