/*
 * Runs one piranha as a small state machine over a single sprite: a random wait, a looping swim,
 * and a bite that ends in swimming again. The group's update() calls count the wait down, and
 * attack() starts a bite whose end comes back through callback_ani_done(). Each change of state
 * also moves the sprite between two depths among its siblings.
 */
#include "game/level/Piranhia.h"

#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/SpriteAnimator.h"
#include "game/level/TextureSheet_obstacles.h"
#include "runtime/engine/CallMember.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/Random.h"

namespace {
using A = ANIMATIONS;
const int kSwimZ = 0;
const int kBiteZ = 10;
} // namespace

// The delay is 0 to 30 updates: a remainder of 50 gives 0.5 * 31 = 15.5, cut to 15, so swimming
// starts on the 16th update().
Piranhia::Piranhia(const eng::Point& offset, eng::Node* holder)
    : sprite(TextureSheet_obstacles::I()->createSpriteDontAddToSheet(TextureSheet_obstacles::SHEET_SURFACE,
                                                                     TextureSheet_obstacles::kEmptyFrame)),
      startDelay(static_cast<int>(static_cast<float>(sys::Random::next32() % 100) * 0.01f * 31.f)) {
    if (!sprite) return;
    sprite->setPosition(offset);
    sprite->setScale(1.25f);
    if (holder) holder->addChild(sprite, kSwimZ);
}

void Piranhia::update() {
    // A bite during the wait ends it, since the state never returns to WAITING.
    if (state == WAITING && startDelay-- <= 0) beginSwimming();
}

void Piranhia::beginSwimming() {
    if (state == SWIMMING) return;
    SpriteAnimator::loop(sprite, A::ANI_PIRANHA_SWIM);
    state = SWIMMING;
    sortTo(kSwimZ);
}

bool Piranhia::attack() {
    if (state == ATTACKING) return false;
    SoundDef::I()->ntf_piranhia_haps();
    state = ATTACKING;
    sortTo(kBiteZ);
    if (SpriteAnimator::onceThen(sprite, A::ANI_PIRANHA_ATTACK,
                                 eng::CallMember::create(this, &Piranhia::callback_ani_done)))
        return true;
    // A bite that cannot run has no end to wait for: without this it would never swim or bite again.
    UtilityController::I()->writeWarning("Piranhia::", "attack", " the bite cannot run, the piranha swims on ");
    beginSwimming();
    return true;
}

void Piranhia::sortTo(int z) {
    if (sprite && sprite->getParent()) sprite->getParent()->reorderChild(sprite, z);
}

void Piranhia::setPos(const eng::Point& p) {
    if (sprite) sprite->setPosition(p);
}

void Piranhia::pauseAnimations() {
    if (sprite) sprite->pauseSchedulerAndActions();
}

void Piranhia::resumeAnimations() {
    if (sprite) sprite->resumeSchedulerAndActions();
}
