/*
 * Starts frame animations by way of restart(), which clears the sprite's actions and builds the
 * new one.
 */
#include "game/level/SpriteAnimator.h"

#include "game/level/AnimationController.h"
#include "runtime/engine/Chain.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Reveal.h"
#include "runtime/engine/Sprite.h"

namespace {
eng::PlayFrames* restart(eng::Sprite* sprite, ANIMATIONS::ANITYPE animation) {
    if (!sprite) return nullptr;
    // This comes before the animation is looked up, so a failed start leaves the sprite with no
    // action running.
    sprite->stopActions();
    return eng::PlayFrames::create(AnimationController::I()->getAnimation(animation));
}
} // namespace

void SpriteAnimator::loop(eng::Sprite* sprite, ANIMATIONS::ANITYPE animation) {
    if (eng::PlayFrames* play = restart(sprite, animation)) sprite->startAction(eng::Loop::create(play));
}

void SpriteAnimator::once(eng::Sprite* sprite, ANIMATIONS::ANITYPE animation) {
    if (eng::PlayFrames* play = restart(sprite, animation)) sprite->startAction(play);
}

bool SpriteAnimator::onceThen(eng::Sprite* sprite, ANIMATIONS::ANITYPE animation, eng::Action* call) {
    eng::PlayFrames* play = restart(sprite, animation);
    if (!play || !call) return false;
    // Reveal comes first so that a hidden sprite shows the frames, and the call last so that it
    // marks their end.
    sprite->startAction(eng::Chain::create({eng::Reveal::create(), play, call}));
    return true;
}
