/*
 * Drives the canoe encounter with two nested state machines. The outer one waits, moves in,
 * attacks and falls back; the inner one runs only during the attack and cycles through rowing,
 * raising the net, swinging and recovering. A request to leave is only noted while the net is in
 * play and takes effect at the next cycle, and a catch freezes both machines until such a request
 * comes.
 */
#include "game/level/Obstacle_pelinora_canoo.h"

#include <algorithm>
#include <cmath>

#include "game/core/SoundDef.h"
#include "game/level/SpriteAnimator.h"
#include "game/run/EntityController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/Random.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
using A = ANIMATIONS;
const float kLookAtChasing = 0.25f;
const float kLookAtPlaying = 0.075f;
} // namespace

Obstacle_pelinora_canoo::Obstacle_pelinora_canoo(OBSTACLES_TYPES::OBSTACLES_TYPE)
    : Obstacle_pelinora(eng::Point(0.5f, 0.f), "Obstacle_pelinora_canoo"), angle(MathHelper::Pi), nearDistance(tiles(8)),
      farDistance(tiles(16)) {
    runAnimation(A::ANI_PELINORA_CANOE);
    if (sprite) sprite->setPosition(TovikController::I()->getTovikPos() + eng::Point(0, -farDistance));
    World::I()->setCameraLookAtTarget(kLookAtChasing);
    SoundDef::I()->ntf_pelinora_canoo();
}

void Obstacle_pelinora_canoo::startAnimation(ANIMATIONS::ANITYPE a) {
    if (a == A::ANI_PELINORA_CANOE_AIM || a == A::ANI_PELINORA_CANOE_THROW) SpriteAnimator::once(sprite, a);
    else Obstacle_pelinora::startAnimation(a);
}

void Obstacle_pelinora_canoo::onDestroy() {
    removeChaser();
    TovikController::I()->ntf_pelinora_canoo_disappeared();
}

// While rowing she can leave at once; in any other attack phase the swing is finished first. The
// same holds before she has arrived: she still paddles up, then turns back on her first attack
// update.
void Obstacle_pelinora_canoo::request_goDie() {
    // Once finished she is on her way out; going back to the attack would bring her in again.
    if (state == FINISHED) return;
    goAway = true;
    // A revived fish must be let go, or she would hold the chaser's place for the rest of the run.
    if (state == CAUGHT) {
        attackPhase = ROWING;
        fallBack();
        return;
    }
    if (attackPhase == ROWING) goAwayWhenAttackIsDone();
    else goAwayAfterAttack = true;
}

void Obstacle_pelinora_canoo::goAwayWhenAttackIsDone() {
    // The next update passes through NEW_CYCLE to ROWING, where the noted goAway makes her fall
    // back within that same update.
    attackPhase = NEW_CYCLE;
    state = ATTACKING;
    runAnimation(A::ANI_PELINORA_CANOE);
}

void Obstacle_pelinora_canoo::fallBack() {
    state = FALLING_BACK;
    World::I()->setCameraLookAtTarget(kLookAtPlaying);
}

void Obstacle_pelinora_canoo::update() {
    TovikController::I()->ntf_pelinora_canoo_active();
    // Sounds once, on the 60th update, while she is still waiting; the timer then rests at 0.
    if (talkTimer > 0 && --talkTimer == 0) SoundDef::I()->ntf_pelinoraTalk_canoo();
    switch (state) {
    case WAITING:
        if (countdownEnded(waitTimer)) state = MOVING_IN;
        break;
    case MOVING_IN: {
        const bool arrived = turn(2.f * MathHelper::Pi);
        // The cosine eases the approach: angle pi gives 0, 1.5 pi gives 0.5 and 2 pi gives 1.
        place((std::cos(angle) + 1.f) * 0.5f);
        if (arrived) state = ATTACKING;
        break;
    }
    case ATTACKING:
        place(1.f);
        updateAttack();
        if (goAway && attackPhase == ROWING) fallBack();
        break;
    case FALLING_BACK: {
        // Continues from 2 pi, so the same formula now runs from 1 back to 0, in 16 steps of at
        // most 0.2.
        const bool gone = turn(3.f * MathHelper::Pi);
        place((std::cos(angle) + 1.f) * 0.5f);
        if (!gone) break;
        state = FINISHED;
        SoundDef::I()->ntf_pelinoraTalk_canoo_after();
        break;
    }
    default: break;
    }
}

bool Obstacle_pelinora_canoo::turn(float limit) {
    angle = std::min(angle + 0.2f, limit);
    return angle >= limit;
}

void Obstacle_pelinora_canoo::place(float t) {
    if (!sprite) return;
    const eng::Point fish = TovikController::I()->getTovikPos();
    const eng::Point at = sprite->getPosition();
    // Sideways she closes 5% of the gap per update, so the fish can dodge; lengthwise she is
    // locked to it, 16 tiles behind at t 0, 12 at 0.5 and 8 at 1.
    sprite->setPosition(at.x + (fish.x - at.x) * 0.05f, fish.y - farDistance + (farDistance - nearDistance) * t);
}

void Obstacle_pelinora_canoo::updateAttack() {
    switch (attackPhase) {
    case NEW_CYCLE:
        if (goAwayAfterAttack) goAwayWhenAttackIsDone();
        // Varies the rowing time: a remainder of 0 gives 80, 50 gives 140 and 99 gives 199.
        attackTimer = static_cast<int>(static_cast<float>(sys::Random::next32() % 100) * 0.01f * 121.f + 80.f);
        runAnimation(A::ANI_PELINORA_CANOE);
        attackPhase = ROWING;
        break;
    case ROWING:
        if (!countdownEnded(attackTimer)) break;
        attackPhase = NET_RAISED;
        runAnimation(A::ANI_PELINORA_CANOE_AIM);
        attackTimer = 40;
        // The hint to dive appears as the net goes up, 42 updates before the swing starts.
        EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_TUTORIAL_ARROW_DIVE, 0, "", 0.f, 0.f, 0.f, 0.f, 0.f);
        break;
    case NET_RAISED:
        if (!countdownEnded(attackTimer)) break;
        runAnimation(A::ANI_PELINORA_CANOE_THROW);
        attackTimer = 20;
        SoundDef::I()->ntf_pelinora_canoo_swipe();
        attackPhase = NET_SWUNG;
        break;
    case NET_SWUNG:
        if (!countdownEnded(attackTimer)) break;
        // The fish's controller decides whether the net catches. On a catch the outer state leaves
        // ATTACKING, so no further phase runs; on a miss she recovers and starts over.
        if (TovikController::I()->ntf_pelinora_cannoo_attack()) {
            attackPhase = CAUGHT_FISH;
            state = CAUGHT;
        } else {
            attackPhase = RECOVERING;
        }
        attackTimer = 20;
        break;
    case RECOVERING:
        if (!countdownEnded(attackTimer)) break;
        attackPhase = NEW_CYCLE;
        runAnimation(A::ANI_PELINORA_CANOE);
        break;
    default: break;
    }
}
