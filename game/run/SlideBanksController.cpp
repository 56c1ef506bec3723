/*
 * Turns reported bank contacts into timed feedback. A hit starts or prolongs the slide, and
 * update() counts the frames since the last hit, repeats the feedback and tells TovikController
 * once when the slide runs out.
 */
#include "game/run/SlideBanksController.h"

#include "game/core/SoundDef.h"
#include "game/level/ParticleController2.h"
#include "game/run/TovikController.h"

namespace {
const int kFramesToLeaveTheBank = 6;
const int kFramesBetweenBursts = 12;
} // namespace

SlideBanksController::SlideBanksController() { reset(); }

void SlideBanksController::reset() {
    framesSinceHit = 0;
    feedbackCooldown = 0;
    sliding = false;
}

void SlideBanksController::ntf_hit_banks() {
    sliding = true;
    framesSinceHit = 0;
}

void SlideBanksController::update() {
    if (!sliding) return;
    // Each hit restarts this count, so contact may drop out for six updates; the seventh without a
    // hit ends the slide.
    if (++framesSinceHit > kFramesToLeaveTheBank) {
        sliding = false;
        feedbackCooldown = 0;
        TovikController::I()->ntf_tovik_slide_banks_end();
        return;
    }
    // The test comes before the decrement: from 0 the first burst falls on the second update, and
    // from 12 the next one follows 14 updates later.
    if (feedbackCooldown-- < 0) {
        ntf_logic_hit_banks();
        feedbackCooldown = kFramesBetweenBursts;
    }
}

void SlideBanksController::ntf_logic_hit_banks() {
    TovikController* tovik = TovikController::I();
    ParticleController2::I()->create(ParticleController2::PST_BANK_DUST, tovik->getTovikPos(), nullptr, 1);
    SoundDef::I()->ntf_tovik_slide_banks();
    // A flying fish keeps its look.
    if (!tovik->isTovikFlying()) tovik->ntf_tovik_slide_banks();
}
