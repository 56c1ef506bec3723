/*
 * Moves the fish between the surface, the air and the water below, and eases its position and the
 * camera zoom. Jump and dive share requestTakeoff() and requestLanding(), which read their
 * animation, depth, layer, splash and notifications from constant tables. moveState decides which
 * requests are accepted, while jumpDivePhase and jumpDiveFrames allow one second swipe per
 * take-off. Landings and sidesteps finish in an end state; request_swim() restores plain swimming.
 */
#include "game/run/Tovik.h"

#include <algorithm>
#include <cmath>

#include "game/core/SoundDef.h"
#include "game/level/ObstacleController.h"
#include "game/missions/InfoCollector.h"
#include "game/run/CameraZoomController.h"
#include "game/run/FishInteractive.h"
#include "game/run/PowerupController.h"
#include "game/run/SpeedController.h"
#include "game/run/Sphere.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasController.h"
#include "runtime/engine/Sprite.h"

namespace {
// Both ends of a window count: a second jump swipe works from frame 11 to 69, a second dive swipe
// from 11 to 49.
const int kDoubleMoveFirstFrame = 11;
const int kSidestepLastCountedFrame = 4;
} // namespace

// Leaving the surface, by the state that the take-off starts.
struct Tovik::Takeoff {
    MOVE_STATE state;
    ANIMATIONS::ANITYPE animation;
    Z_LEVELS::LEVEL z;
    Sphere::WATER_TYPE layer;
    // Goes into jumpDivePhase: 1 for a jump, 3 for a dive; the second move turns these into 2 and
    // 4.
    int phase;
    int splash;
    void (InfoCollector::*info)();
    void (ObstacleController::*obstacles)();
    void (SoundDef::*sound)();
};
const Tovik::Takeoff Tovik::kJump = {MS_JUMP, ANIMATIONS::ANI_TOVIK_JUMP, Z_LEVELS::Z_JUMP, Sphere::WT_ABOVE, 1, 1,
                                     &InfoCollector::ntf_tovik_jump, &ObstacleController::ntf_tovik_jump_begin,
                                     &SoundDef::ntf_tovik_jump_begin};
const Tovik::Takeoff Tovik::kDive = {MS_DIVE, ANIMATIONS::ANI_TOVIK_DIVE, Z_LEVELS::Z_DIVE, Sphere::WT_UNDER, 3, 3,
                                     &InfoCollector::ntf_tovik_dive, &ObstacleController::ntf_tovik_dive_begin,
                                     &SoundDef::ntf_tovik_dive_begin};

// Back at the surface, from the state that was left.
struct Tovik::Landing {
    MOVE_STATE from;
    MOVE_STATE state;
    ANIMATIONS::ANITYPE animation;
    int splash;
    void (ObstacleController::*obstacles)();
    void (SoundDef::*sound)();
};
const Tovik::Landing Tovik::kJumpEnd = {MS_JUMP, MS_JUMP_END, ANIMATIONS::ANI_TOVIK_JUMP_END, 2,
                                        &ObstacleController::ntf_tovik_jump_end, &SoundDef::ntf_tovik_jump_end};
const Tovik::Landing Tovik::kDiveEnd = {MS_DIVE, MS_DIVE_END, ANIMATIONS::ANI_TOVIK_DIVE_END, 4,
                                        &ObstacleController::ntf_tovik_dive_end, &SoundDef::ntf_tovik_dive_end};

// The second swipe in the air or under water, from the first move's phase within its window.
struct Tovik::DoubleMove {
    int phase;
    int lastFrame;
    ANIMATIONS::ANITYPE animation;
    void (SoundDef::*sound)();
    int nextPhase;
};
const Tovik::DoubleMove Tovik::kDoubleJump = {1, 69, ANIMATIONS::ANI_TOVIK_DOUBLE_JUMP,
                                              &SoundDef::ntf_tovik_double_jump_begin, 2};
const Tovik::DoubleMove Tovik::kDoubleDive = {3, 49, ANIMATIONS::ANI_TOVIK_DOUBLE_DIVE,
                                              &SoundDef::ntf_tovik_double_dive_begin, 4};

// Checks no state, unlike the other requests, and brings back the particles that a take-off
// destroyed.
void Tovik::request_swim() {
    runAnimation(ANIMATIONS::ANI_TOVIK_SWIM);
    moveState = MS_SWIM;
    reorderZ(Z_LEVELS::Z_SWIM);
    sphere->setWaterType(Sphere::WT_SURFACE);
    createParticles(PARTICLES_SWIM);
}

// The ability is looked up on every request but matters only for the second swipe; a first jump
// needs none.
void Tovik::request_jump() { requestTakeoff(kJump, MS_DIVE, kDoubleJump, ability_enabled_double_jump()); }

void Tovik::request_dive() { requestTakeoff(kDive, MS_JUMP, kDoubleDive, ability_enabled_double_dive()); }

void Tovik::requestTakeoff(const Takeoff& t, MOVE_STATE refusedIn, const DoubleMove& twice, bool ability) {
    // A jump is refused during a dive and a dive during a jump, but the end states pass, so a new
    // take-off may cut a landing short.
    if (isTovikFlying() || deathSequenceRuns() || moveState == refusedIn) return;
    if (moveState == t.state) {
        // A second jump swipe at frame 30 finds phase 1 and passes; the phase is then 2, so a
        // third swipe fails here.
        if (jumpDivePhase != twice.phase || jumpDiveFrames < kDoubleMoveFirstFrame || jumpDiveFrames > twice.lastFrame ||
            !ability)
            return;
        runAnimation(twice.animation);
        (SoundDef::I()->*twice.sound)();
        jumpDivePhase = twice.nextPhase;
        return;
    }
    runAnimation(t.animation);
    moveState = t.state;
    reorderZ(t.z);
    sphere->setWaterType(t.layer);
    // Starts the curve of updateZoomWhenJumpDive() at cos(pi) = -1, which means no extra zoom.
    zoomAngle = kPi;
    (InfoCollector::I()->*t.info)();
    (ObstacleController::I()->*t.obstacles)();
    spawnSplash(t.splash);
    (SoundDef::I()->*t.sound)();
    jumpDivePhase = t.phase;
    // The window is measured from this take-off, whatever count the previous one left behind.
    jumpDiveFrames = 0;
    destroyParticles(PARTICLES_SWIM, false);
}

void Tovik::request_jump_end() { requestLanding(kJumpEnd); }

void Tovik::request_dive_end() { requestLanding(kDiveEnd); }

void Tovik::requestLanding(const Landing& l) {
    // A repeated or late end request is ignored, so it cannot pull the fish out of a newer move.
    if (moveState != l.from) return;
    runAnimation(l.animation);
    moveState = l.state;
    reorderZ(Z_LEVELS::Z_SWIM);
    sphere->setWaterType(Sphere::WT_SURFACE);
    (ObstacleController::I()->*l.obstacles)();
    spawnSplash(l.splash);
    (SoundDef::I()->*l.sound)();
}

void Tovik::request_sidestep_left() { request_sidestep(MS_SIDESTEP_LEFT, ANIMATIONS::ANI_TOVIK_SIDESTEP_LEFT); }

void Tovik::request_sidestep_right() { request_sidestep(MS_SIDESTEP_RIGHT, ANIMATIONS::ANI_TOVIK_SIDESTEP_RIGHT); }

void Tovik::request_sidestep(MOVE_STATE state, ANIMATIONS::ANITYPE a) {
    // A sidestep starts only from plain swimming, so it can neither restart itself nor interrupt a
    // landing.
    if (isTovikFlying() || moveState != MS_SWIM || !ability_enabled_sidestep()) return;
    runAnimation(a);
    InfoCollector::I()->ntf_tovik_sidestep();
    SoundDef::I()->ntf_tovik_sidestep();
    moveState = state;
    sidestepFrames = 0;
}

void Tovik::endSidestep() {
    if (moveState == MS_SIDESTEP_LEFT) runAnimation(ANIMATIONS::ANI_TOVIK_SIDESTEP_LEFT_END);
    else if (moveState == MS_SIDESTEP_RIGHT) runAnimation(ANIMATIONS::ANI_TOVIK_SIDESTEP_RIGHT_END);
    else return;
    moveState = MS_SIDESTEP_END;
}

void Tovik::updateSidestep() {
    if (!sidestepActive()) return;
    // The count is compared before it is raised: it reads 0 on the first update and 5 on the
    // sixth, which ends the sidestep.
    if (sidestepFrames++ > kSidestepLastCountedFrame) endSidestep();
}

void Tovik::updateDoubleJumpDive() {
    // Phases 2 and 4 stop the count, since no further swipe depends on it.
    if (jumpDivePhase == kJump.phase || jumpDivePhase == kDive.phase) ++jumpDiveFrames;
}

void Tovik::ntf_tovik_slide_banks() {
    // Has to come before the swim test: a running sidestep becomes MS_SIDESTEP_END here, so the
    // swim animation does not replace its end animation.
    endSidestep();
    if (moveState == MS_SWIM) request_swim();
    request_create_EA(EA_EYES_SLIDE_BANKS);
}

namespace {
bool abilityEnabled(BOOSTER::TYPE advent, ShopDef::SHOP_ITEM_TYPE item) {
    // While the event is active its boosters alone decide, and shop upgrades do not count.
    if (XmasController::I()->isActive()) return XmasBoosterController::I()->isBoosterActive(advent);
    return PowerupController::I()->getUpgradedStep(item) > 0;
}
} // namespace

bool Tovik::ability_enabled_double_jump() const {
    return abilityEnabled(BOOSTER::DOUBLE_JUMP, ShopDef::ABILITY_DOUBLE_JUMP);
}

bool Tovik::ability_enabled_double_dive() const {
    return abilityEnabled(BOOSTER::DOUBLE_DIVE, ShopDef::ABILITY_DOUBLE_DIVE);
}

bool Tovik::ability_enabled_sidestep() const { return abilityEnabled(BOOSTER::DODGE, ShopDef::ABILITY_SIDESTEP); }

// Each call covers the fraction k of the remaining way, so the fish slows as it nears the node.
// With rate 0.1 and speed force 2, k is 0.2 and a gap of 50 shrinks to 40.
void Tovik::updatePos(float rate) {
    if (positionFrozen) return;
    const eng::Point p = root->getPosition();
    // Never past the node nor away from it, as in the camera's easing.
    const float k = std::clamp(rate * SpeedController::I()->getCurrentSpeedForce(), 0.f, 1.f);
    const eng::Point target = FishInteractive::I()->getPos();
    root->setPosition(p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k);
}

// The angle runs from pi to 3 pi in about 63 updates, while e rises from 0 to 1 at 2 pi and falls
// back. A full jump thus takes the zoom from 1 to 0.8 and back, a full dive from 1 to 1.2 and
// back.
void Tovik::updateZoomWhenJumpDive() {
    // The rest value 3 pi, stored in single precision, lies above 3 pi.
    if (static_cast<double>(zoomAngle) > kThreePi) return;
    zoomAngle += 0.1f;
    // Landing on the rest value brings e back to 0, and the test above then skips later calls
    // until a take-off resets the angle.
    if (static_cast<double>(zoomAngle) > kThreePi) zoomAngle = kThreePiStored;
    const float e = (std::cos(zoomAngle) + 1.f) * 0.5f;
    if (moveState == MS_JUMP) CameraZoomController::I()->setTargetZoomExtra(1.f + (0.8f - 1.f) * e);
    else if (moveState == MS_DIVE) CameraZoomController::I()->setTargetZoomExtra(1.f + (1.2f - 1.f) * e);
}
