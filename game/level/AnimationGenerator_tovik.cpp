/*
 * Builds the character's frame lists and, for jumps and dives, a parallel list of displacements.
 * Each table entry takes two paths: its picture is repeated in the frame list, and its
 * displacement is repeated as often in the list kept for that animation number. Equal repeats keep
 * the two in step, entry for entry. A rebuild empties the old displacement list first and then
 * refills the same object.
 */
#include "game/level/AnimationGenerator_tovik.h"

#include "game/level/TextureSheet_tovik.h"

namespace {
using namespace anitable;
using A = ANIMATIONS;

// Relies on the dives and jumps standing together in the enumeration; a number moved outside this
// range would lose its displacements even with values in the table.
bool hasDisplacement(ANIMATIONS::ANITYPE n) { return n >= A::ANI_TOVIK_DIVE && n <= A::ANI_TOVIK_JUMP_END; }
} // namespace

// The dive's repeats add up to 52, so it has 52 entries and 52 displacements: two of 0, two of
// -10, two of -20, six of -30 and so on. Blocks allow a lead-in before a loop: the spiteful look
// back plays 3 frames 3 times, then 12 rounds of 4 frames twice, 9 + 96 = 105 entries or 1.75 s.
const std::vector<AnimationDef>& AnimationGenerator_tovik::table() {
    static const std::vector<AnimationDef> defs = {
        {A::ANI_TOVIK_SWIM, kDelay60, {{1, {R(74, 81, 2)}}}},
        {A::ANI_TOVIK_DIVE, kDelay60,
         {{1, {F(14, 2, 0), F(15, 2, -10), F(16, 2, -20), F(17, 6, -30), F(18, 4, -40), F(19, 7, -50), F(20, 9, -40),
               F(21, 9, -30), F(22, 9, -20), F(23, 2, -10)}}}},
        {A::ANI_TOVIK_DOUBLE_DIVE, kDelay60,
         {{1, {F(16, 2, -30), F(17, 6, -40), F(18, 4, -50), F(19, 7, -60), F(21, 9, -40), F(22, 9, -30),
               F(23, 2, -20), F(24, 4, -30), F(26, 4, -20), F(27, 4, -10)}}}},
        {A::ANI_TOVIK_DIVE_END, kDelay60, {{1, {F(24, 4, 10), F(26, 4, 5), F(27, 4, 0), F(28, 4, -10), F(29, 2, 0)}}}},
        {A::ANI_TOVIK_JUMP, kDelay60,
         {{1, {F(33, 6, 0), F(34, 6, 10), F(35, 6, 20), F(36, 5, 30), F(37, 7, 40), F(38, 6, 45), F(39, 6, 50),
               F(40, 6, 45), F(41, 6, 35), F(42, 4, 30), F(43, 4, 25), F(44, 5, 15), F(45, 5, 5)}}}},
        {A::ANI_TOVIK_DOUBLE_JUMP, kDelay60,
         {{1, {F(35, 6, 20), F(36, 5, 30), F(37, 7, 40), F(38, 6, 50), F(39, 6, 60), F(40, 6, 70), F(41, 6, 80),
               F(42, 4, 60), F(43, 4, 50), F(44, 5, 40), F(45, 5, 30), F(46, 5, 20), F(47, 5, 10)}}}},
        {A::ANI_TOVIK_JUMP_END, kDelay60, {{1, {F(46, 5, -10), F(47, 5, -20), F(48, 7, -30), F(49, 3, -15)}}}},
        {A::ANI_TOVIK_TUMBLE, kDelay60, {{1, {R(82, 85, 3)}}}},
        {A::ANI_TOVIK_ROCKET, kDelay60, {{1, {F(3, 3), F(4, 3)}}}},
        {A::ANI_TOVIK_SIDESTEP_LEFT, kDelay60, {{1, {F(86, 6), F(87, 6)}}}},
        {A::ANI_TOVIK_SIDESTEP_LEFT_END, kDelay60, {{1, {F(87, 6), F(86, 6)}}}},
        {A::ANI_TOVIK_SIDESTEP_RIGHT, kDelay60, {{1, {F(88, 6), F(89, 6)}}}},
        {A::ANI_TOVIK_SIDESTEP_RIGHT_END, kDelay60, {{1, {F(89, 6), F(88, 6)}}}},
        {A::ANI_TOVIK_LOOK_FORWARD_SURPRISED, kDelay60, {{1, {F(69, 3), F(70, 5), F(71, 4), F(72, 6), F(73, 3)}}}},
        {A::ANI_TOVIK_LOOK_BACK_SURPRISED, kDelay60,
         {{1, {F(59, 3), F(60, 6), F(61, 3), F(62, 3), F(63, 4), F(64, 2), F(65, 2), F(66, 61), F(67, 3), F(68, 3)}}}},
        {A::ANI_TOVIK_LOOK_BACK_SPITEFULL, kDelay60, {{1, {R(59, 61, 3)}}, {12, {R(54, 57, 2)}}}},
        {A::ANI_TOVIK_TILT_LEFT, kDelay60, {{1, {F(86, 2)}}}},
        {A::ANI_TOVIK_TILT_RIGHT, kDelay60, {{1, {F(88, 2)}}}},
        {A::ANI_MAGNET_OVERLAY, kDelay60, {{1, {R(0, 2, 6)}}}},
        {A::ANI_EYES_BOOST, kDelay60, {{3, {F(52, 2), F(53, 2)}}}},
        {A::ANI_EYES_PELINORA, kDelay60, {{1, {F(52, 4), F(53, 4)}}}},
        {A::ANI_EYES_COMBO, kDelay60, {{1, {F(10, 3)}}}},
        {A::ANI_EYES_SLIDE_BANKS, kDelay60, {{1, {F(58, 3)}}}},
        {A::ANI_TOVIK_LOOK_BLACK, kDelay60, {{1, {F(7, 10)}}}},
    };
    return defs;
}

eng::FrameList* AnimationGenerator_tovik::getAnimationFrames(ANIMATIONS::ANITYPE n, float& delay) {
    // The list outlives the animations, which are rebuilt after every unload.
    if (CustomDispAnimation* cda = getCustomDispAnimation(n)) cda->clear();
    // Without the clearing above, a rebuild would append to the old values, and the dive's 52
    // would become 104.
    const bool hasDisp = hasDisplacement(n);
    return AnimationDef::buildFrames(table(), n, delay, [&](eng::FrameList* array, int frame, int repeats, float disp) {
        addAnimationFrame(array, frame, repeats, hasDisp, disp, n);
    });
}

// Displacements are recorded whether or not a sprite was found, since they come from the table
// alone.
void AnimationGenerator_tovik::addAnimationFrame(eng::FrameList* array, int frame, int repeats, bool hasDisp,
                                                 float disp, ANIMATIONS::ANITYPE n) {
    AnimationDef::appendFrame(array, TextureSheet_tovik::I()->createSpriteDontAddToSheet(frame), repeats);
    if (hasDisp) addCustomAniDisp(n, disp, repeats);
}

void AnimationGenerator_tovik::addCustomAniDisp(ANIMATIONS::ANITYPE n, float disp, int repeats) {
    // Indexing creates an empty slot for a new number, which the next line fills; a rebuild finds
    // the existing list.
    std::unique_ptr<CustomDispAnimation>& cda = dispAnimations[n];
    if (!cda) cda = std::make_unique<CustomDispAnimation>();
    for (int i = 0; i < repeats; ++i) cda->addDisp(disp);
}

CustomDispAnimation* AnimationGenerator_tovik::getCustomDispAnimation(ANIMATIONS::ANITYPE n) {
    // Looks up without inserting, so asking for an animation without displacement leaves no null
    // slot behind. The map keeps ownership of the list returned.
    auto it = dispAnimations.find(n);
    return it == dispAnimations.end() ? nullptr : it->second.get();
}
