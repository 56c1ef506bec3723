/*
 * Brings the chaser from behind the fish to a fixed lead ahead of it, lets her call out once and
 * drops her when asked. update() drives the state: the catch-up eases in, then the lead is held
 * exactly, and request_goDie() only leaves a flag that the next update turns into the fall. After
 * the fall her position no longer changes, so the view passes her, and that makes her ready to
 * die.
 */
#include "game/level/Obstacle_pelinora_run.h"

#include <cmath>

#include "game/core/SoundDef.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/SpriteAnimator.h"
#include "game/level/ViewEdge.h"
#include "game/run/TovikController.h"
#include "runtime/engine/Sprite.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
using A = ANIMATIONS;
} // namespace

Obstacle_pelinora_run::Obstacle_pelinora_run(OBSTACLES_TYPES::OBSTACLES_TYPE type)
    : Obstacle_pelinora(eng::Point(0.5f, 1.f), "Obstacle_pelinora_run"),
      position(TovikController::I()->getTovikPos() + eng::Point(0, -tiles(10))), angle(MathHelper::Pi), leadDistance(tiles(6)),
      voice(type == OBSTACLES_TYPES::OBSTACLES_PELINORA_RUN_2 ? 2 : 1) {
    runAnimation(A::ANI_PELINORA_RUN);
    SoundDef::I()->ntf_pelinora_run();
    particles = ParticleController2::I()->create(ParticleController2::PST_PELINORA_RUN, eng::Point(), nullptr, 1);
    particles->retain_();
}

void Obstacle_pelinora_run::startAnimation(ANIMATIONS::ANITYPE a) {
    if (a == A::ANI_PELINORA_FALL) SpriteAnimator::once(sprite, a);
    else Obstacle_pelinora::startAnimation(a);
}

void Obstacle_pelinora_run::onDestroy() {
    removeChaser();
    releaseParticles();
    TovikController::I()->ntf_pelinora_run_disappeared();
}

// Cuts short what is left of the catch-up: the next update puts her at the full lead in one step
// and drops her there.
void Obstacle_pelinora_run::request_goDie() {
    // Once fallen she stays down: going back would set her ahead of the fish to fall again.
    if (state >= FALLEN) return;
    goAway = true;
    state = RUNNING_AHEAD;
}

void Obstacle_pelinora_run::releaseParticles() {
    if (!particles) return;
    // The stop has to come before the release, because the release may free the object.
    particles->request_stop();
    particles->release_();
    particles = nullptr;
}

eng::Point Obstacle_pelinora_run::particlePos() const { return position + eng::Point(0, -tiles(5)); }

void Obstacle_pelinora_run::update() {
    TovikController::I()->ntf_pelinora_run_active();
    if (particles) particles->setPosition(particlePos());
    // Fires once, on the 60th update; after that the timer rests at 0 and the first test fails.
    if (talkTimer > 0 && --talkTimer == 0) {
        if (voice == 1) SoundDef::I()->ntf_pelinoraTalk_run1();
        else SoundDef::I()->ntf_pelinoraTalk_run2();
    }
    switch (state) {
    // The angle needs about 315 updates from pi to 2 pi, while t climbs from 0 to 1. At 1.5 pi t
    // is 0.5, so that update closes half of the gap still left to the moving target.
    case CATCHING_UP:
        angle += 0.01f;
        move((std::cos(angle) + 1.f) * 0.5f);
        if (angle > 2.f * MathHelper::Pi) state = RUNNING_AHEAD;
        break;
    case RUNNING_AHEAD:
        move(1.f);
        if (goAway) fall();
        break;
    case FALLEN:
        if (ViewEdge::isBelowView(getPos())) state = FINISHED;
        break;
    default: break;
    }
}

void Obstacle_pelinora_run::move(float t) {
    const eng::Point fish = TovikController::I()->getTovikPos();
    position.y += (fish.y + leadDistance - position.y) * t;
    if (sprite) sprite->setPosition(position);
}

void Obstacle_pelinora_run::fall() {
    runAnimation(A::ANI_PELINORA_FALL);
    state = FALLEN;
    releaseParticles();
    ParticleController2::I()->create(ParticleController2::PST_PELINORA_FALL, particlePos(), nullptr, 11);
    SoundDef* sound = SoundDef::I();
    if (voice == 1) sound->ntf_pelinoraTalk_run_falling1();
    else sound->ntf_pelinoraTalk_run_falling2();
    sound->ntf_pelinora_run_falling();
}
