/*
 * Holds the chaser's frame table and builds frame lists from it, passing each table entry through
 * addAnimationFrame to fetch its picture from the chaser's sheet.
 */
#include "game/level/AnimationGenerator_pelinora.h"

#include "game/level/TextureSheet_pelinora.h"

namespace {
using namespace anitable;
using A = ANIMATIONS;
} // namespace

// Built on the first call and kept, so the reference stays valid. The throw has 3 + 6 + 6 = 15
// entries at 1/20 s, or 0.75 s.
const std::vector<AnimationDef>& AnimationGenerator_pelinora::table() {
    static const std::vector<AnimationDef> defs = {
        {A::ANI_PELINORA_CANOE, kDelay30, {{1, {R(0, 3, 3)}}}},
        {A::ANI_PELINORA_CANOE_AIM, kDelay20, {{1, {F(4, 1), F(5, 3)}}}},
        {A::ANI_PELINORA_CANOE_THROW, kDelay20, {{1, {F(5, 3), F(4, 6), F(6, 6)}}}},
        {A::ANI_PELINORA_RUN, kDelay30, {{1, {R(11, 16, 3)}}}},
        {A::ANI_PELINORA_FALL, kDelay30, {{1, {F(17, 3), F(18, 3)}}}},
        {A::ANI_PELINORA_HEADSTART_HOLD, kDelay20, {{1, {F(7, 3)}}}},
        {A::ANI_PELINORA_HEADSTART_KICK, kDelay20, {{1, {F(8, 3), F(9, 3)}}}},
        {A::ANI_PELINORA_HEADSTART_AFTER, kDelay20, {{1, {F(10, 3)}}}},
    };
    return defs;
}

eng::FrameList* AnimationGenerator_pelinora::getAnimationFrames(ANIMATIONS::ANITYPE n, float& delay) {
    return AnimationDef::buildFrames(table(), n, delay, [this](eng::FrameList* array, int frame, int repeats, float) {
        addAnimationFrame(array, frame, repeats);
    });
}

// With no sprite for the frame number, the list is left as it was.
void AnimationGenerator_pelinora::addAnimationFrame(eng::FrameList* array, int frame, int repeats) {
    AnimationDef::appendFrame(array, TextureSheet_pelinora::I()->createSpriteDontAddToSheet(frame), repeats);
}
