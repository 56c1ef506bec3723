/*
 * Turns animation numbers into cached engine animations. Construction first writes a registry key
 * for each number, then has one of three generators supply frames and delay, wraps them in an
 * animation and registers it under that key. Later lookups go by number through the same keys, so
 * nothing is built on demand. An animation whose sheet is missing is still registered, but without
 * frames, and stays so until the controller is constructed again.
 */
#include "game/level/AnimationController.h"

#include <algorithm>
#include <cstdio>

#include "game/core/UtilityController.h"
#include "game/level/AnimationGenerator_obstacles.h"
#include "game/level/AnimationGenerator_pelinora.h"
#include "game/level/AnimationGenerator_tovik.h"
#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/FrameList.h"
#include "runtime/engine/TextureFrame.h"

namespace {
// Sorting by sheet rests on the order of the enumeration: a number outside both ranges goes to the
// obstacles' generator, and one missing from that table gets an empty list.
bool isTovik(int n) { return n >= ANIMATIONS::ANI_TOVIK_SWIM && n <= ANIMATIONS::ANI_TOVIK_LOOK_BLACK; }
bool isPelinora(int n) {
    return n >= ANIMATIONS::ANI_PELINORA_CANOE && n <= ANIMATIONS::ANI_PELINORA_HEADSTART_AFTER;
}
const char* sheetOf(int n) {
    return isTovik(n) ? "TextureSheet_tovik" : isPelinora(n) ? "TextureSheet_pelinora" : "TextureSheet_obstacles";
}
} // namespace

AnimationController::AnimationController() {
    for (int n = 0; n < ANIMATIONS::ANI_COUNT; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "ANIMATION_KEY_%d", n);
        keys.push_back(key);
    }
    // Runs after the keys are complete, because createAnimation registers each animation under
    // keys[n].
    for (int n = 0; n < ANIMATIONS::ANI_COUNT; ++n) createAnimation(static_cast<ANIMATIONS::ANITYPE>(n));
}

AnimationController::~AnimationController() { eng::AnimationRegistry::get()->purge(); }

eng::Animation* AnimationController::getAnimation(ANIMATIONS::ANITYPE n) {
    if (n < 0 || n >= ANIMATIONS::ANI_COUNT) {
        UtilityController::I()->writeWarning("AnimationController::", "getAnimation",
                                             " getAnimation ANIM DOES NOT EXIST!!! ");
        return nullptr;
    }
    return eng::AnimationRegistry::get()->find(keys[n]);
}

void AnimationController::createAnimation(ANIMATIONS::ANITYPE n) {
    if (n < ANIMATIONS::ANI_ROCK || n >= ANIMATIONS::ANI_COUNT) {
        UtilityController* u = UtilityController::I();
        u->writeWarning("AnimationController::", "createAnimation",
                        "WARNING ANIMATION WAS NOT RECOGNIZED" + u->intToString(n, true));
        return;
    }
    float delay = 0.f;
    eng::FrameList* frames = isTovik(n)      ? AnimationGenerator_tovik::I()->getAnimationFrames(n, delay)
                             : isPelinora(n) ? AnimationGenerator_pelinora::I()->getAnimationFrames(n, delay)
                                             : AnimationGenerator_obstacles::I()->getAnimationFrames(n, delay);
    // Every number past 0 has frames: none means its sheet was not loaded yet.
    if (frames->size() == 0) warnSheetMissing(sheetOf(n));
    eng::Animation* animation = eng::Animation::create(frames, delay);
    eng::AnimationRegistry::get()->add(animation, keys[n]);
    // The generator's list is the caller's to release, which happens once the animation has been
    // created from it.
    frames->release();
}

void AnimationController::warnSheetMissing(const std::string& sheet) {
    if (std::find(sheetsWarned.begin(), sheetsWarned.end(), sheet) != sheetsWarned.end()) return;
    sheetsWarned.push_back(sheet);
    UtilityController::I()->writeWarning("AnimationController::", "createAnimation",
                                         "sheet not loaded, its animations stay empty: " + sheet);
}
