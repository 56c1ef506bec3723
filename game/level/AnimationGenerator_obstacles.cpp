/*
 * Describes the obstacle animations as a table of frame runs and turns one definition at a time
 * into an engine frame list. AnimationDef::buildFrames walks the definition and calls back here;
 * the callback fetches a sprite from the surface sheet and appends its displayed frame. The
 * displacement passed along is dropped.
 */
#include "game/level/AnimationGenerator_obstacles.h"

#include "game/level/TextureSheet_obstacles.h"

namespace {
using namespace anitable;
using A = ANIMATIONS;
} // namespace

// Repeats count entries, not seconds, so the length depends on the delay too. The rock has 44 + 44
// = 88 entries at 1/20 s, or 4.4 s; a bite plays 4 rounds of 4 + 4, giving 32 entries at 1/60 s,
// about 0.53 s.
const std::vector<AnimationDef>& AnimationGenerator_obstacles::table() {
    static const std::vector<AnimationDef> defs = {
        {A::ANI_ROCK, kDelay20, {{1, {F(56, 44), F(57, 44)}}}},
        {A::ANI_CLIFF, kDelay20, {{1, {F(21, 44)}}}},
        {A::ANI_STAR_ABOVE, kDelay20, {{1, {R(105, 111, 1)}}}},
        {A::ANI_STAR_UNDER, kDelay20, {{1, {R(119, 125, 1)}}}},
        {A::ANI_STAR_SURFACE, kDelay20, {{1, {R(112, 118, 1)}}}},
        {A::ANI_ORANGE_STAR_ABOVE, kDelay20, {{1, {R(83, 89, 1)}}}},
        {A::ANI_ORANGE_STAR_UNDER, kDelay20, {{1, {F(97, 1), F(98, 1), R(100, 104, 1)}}}},
        {A::ANI_ORANGE_STAR_SURFACE, kDelay20, {{1, {R(90, 96, 1)}}}},
        {A::ANI_BOOST_TAKEN, kDelay20, {{1, {F(8, 1)}}}},
        {A::ANI_BOOST, kDelay20, {{1, {F(7, 1)}}}},
        {A::ANI_FIRE, kDelay20, {{1, {R(9, 16, 1)}}}},
        {A::ANI_LOG_SHORT, kDelay20, {{1, {F(66, 44), F(67, 44)}}}},
        {A::ANI_LOG_LONG, kDelay20, {{1, {F(22, 44), F(23, 44)}}}},
        {A::ANI_PIRANHA_SWIM, kDelay60, {{1, {R(45, 50, 2)}}}},
        {A::ANI_PIRANHA_ATTACK, kDelay60, {{1, {R(24, 50, 2)}}}},
        {A::ANI_BITE_TOVIK, kDelay60, {{4, {F(51, 4), F(53, 4)}}}},
        {A::ANI_BITE_DAROR, kDelay60, {{4, {F(52, 4), F(54, 4)}}}},
        {A::ANI_ENTITY_7, kDelay60, {{1, {F(55, 32)}}}},
        {A::ANI_SPLASH, kDelay20, {{1, {R(72, 82, 2)}}}},
        {A::ANI_SPLASH_JUMP, kDelay60, {{1, {R(78, 82, 2)}}}},
        {A::ANI_SPLASH_JUMP_END, kDelay60, {{1, {R(72, 82, 2)}}}},
        {A::ANI_SPLASH_DIVE, kDelay60, {{1, {R(78, 82, 2)}}}},
        {A::ANI_SPLASH_DIVE_END, kDelay60, {{1, {R(72, 82, 2)}}}},
    };
    return defs;
}

eng::FrameList* AnimationGenerator_obstacles::getAnimationFrames(ANIMATIONS::ANITYPE n, float& delay) {
    return AnimationDef::buildFrames(table(), n, delay, [this](eng::FrameList* array, int frame, int repeats, float) {
        addAnimationFrame(array, frame, repeats);
    });
}

// The sprite serves just to reach its frame. A null one appends nothing, which is how a missing
// sheet ends in an empty list.
void AnimationGenerator_obstacles::addAnimationFrame(eng::FrameList* array, int frame, int repeats) {
    AnimationDef::appendFrame(
        array, TextureSheet_obstacles::I()->createSpriteDontAddToSheet(TextureSheet_obstacles::SHEET_SURFACE, frame),
        repeats);
}
