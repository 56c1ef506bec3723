/*
 * Drives how the fish looks: opacity, scale, depth order, blinking, extra animations and particle
 * trails. Blinking, shrinking and the extra animations are small state machines: a request sets a
 * state, and updateBlink, update_shrink or update_EA acts on it in later updates. Extra animations
 * belong to swimming, and update_EA cancels them once the fish leaves that state. Each trail is
 * held by a retained pointer in its slot, so trails have to be made and dropped through
 * createParticles and destroyParticles.
 */
#include "game/run/Tovik.h"

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TovikEyes.h"
#include "game/run/EntityController.h"
#include "game/run/Sphere.h"
#include "game/run/TovikOverlayController.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/Random.h"

namespace {
// By extra animation type: the start delay, then an animation to run or an eye look to show.
struct ExtraAnimation {
    int delay;
    ANIMATIONS::ANITYPE animation;
    int eyes;
    void (SoundDef::*sound)();
};
// Indexed directly with the type, so the rows must keep the order of the enumeration. That order
// is also the priority, since request_create_EA lets a higher type push out a lower one. A row
// with ANI_NONE needs a real eye look, because activate_EA then shows it.
const ExtraAnimation kExtraAnimations[] = {
    {1, ANIMATIONS::ANI_TOVIK_TILT_LEFT, -1, &SoundDef::ntf_tovik_extra_ani__TOVIK_TILT},
    {1, ANIMATIONS::ANI_TOVIK_TILT_RIGHT, -1, &SoundDef::ntf_tovik_extra_ani__TOVIK_TILT},
    {3, ANIMATIONS::ANI_NONE, EYE_TYPES::EYES_BOOST, &SoundDef::ntf_tovik_extra_ani__TOVIK_EYES_BOOST},
    {3, ANIMATIONS::ANI_NONE, EYE_TYPES::EYES_PELINORA, &SoundDef::ntf_tovik_extra_ani__TOVIK_EYES_PELINORA},
    {3, ANIMATIONS::ANI_NONE, EYE_TYPES::EYES_COMBO, &SoundDef::ntf_tovik_extra_ani__TOVIK_EYES_COMBO},
    {3, ANIMATIONS::ANI_NONE, EYE_TYPES::EYES_SLIDE_BANKS, &SoundDef::ntf_tovik_extra_ani__TOVIK_EYES_SLIDE_BANKS},
    {20, ANIMATIONS::ANI_TOVIK_LOOK_FORWARD_SURPRISED, -1,
     &SoundDef::ntf_tovik_extra_ani__TOVIK_LOOK_FORWARD_SURPRISED},
    {10, ANIMATIONS::ANI_TOVIK_LOOK_BACK_SURPRISED, -1, &SoundDef::ntf_tovik_extra_ani__TOVIK_LOOK_BACK_SURPRISED},
    {40, ANIMATIONS::ANI_TOVIK_LOOK_BACK_SPITEFULL, -1, &SoundDef::ntf_tovik_extra_ani__TOVIK_LOOK_BACK_SPITEFULL},
};

// By trail slot: the particle type, its depth and its offset below the fish in tiles.
struct Trail {
    ParticleController2::PARTICLESYS_TYPE type;
    int z;
    float tilesBelow;
};
const Trail kTrails[Tovik::PARTICLES_COUNT] = {
    {ParticleController2::PST_TOVIK_SPEED, 1, 0.4f},
    {ParticleController2::PST_ROCKET, 1, 1.f},
    {ParticleController2::PST_TOVIK_IN_FIRE, 100, 1.f},
};
} // namespace

void Tovik::runSwimmingAnimation(ANIMATIONS::ANITYPE a) {
    // A jump, a dive or a death keeps its own animation, because the request is dropped in any
    // other state.
    if (moveState == MS_SWIM) runAnimation(a);
}

void Tovik::request_set_visible(bool visible) {
    body->setOpacity(visible ? 255 : 0);
    // Showing the fish again does not bring this trail back; it has to be created anew.
    if (!visible) destroyParticles(PARTICLES_SWIM, true);
}

void Tovik::pause_animations() { body->pauseSchedulerAndActions(); }

void Tovik::resume_animations() { body->resumeSchedulerAndActions(); }

void Tovik::setScale(float s) {
    root->setScale(s);
    // Kept in step with the root, because the offset between fish and collision circle is
    // multiplied by it.
    currentScale = s;
}

void Tovik::reorderZ(Z_LEVELS::LEVEL level) {
    TextureSheet_tovik::I()->reorderZ(level);
    reorderParticlesZ(static_cast<Z_LEVELS::LEVEL>(level - 1));
}

void Tovik::setBodyOpacity(unsigned char o) {
    body->setOpacity(o);
    eyes->setOpacity(o);
}

void Tovik::updateBlink() {
    // State 3 is the closing phase: it restores full opacity and leads to state 0, where blinking
    // rests.
    if (blinkActive() && blinkRemaining-- < 0) blinkState = 3;
    if (blinkState == 0) return;
    struct Phase {
        unsigned char opacity;
        int next;
        int length;
    };
    // By state 1 to 3.
    static const Phase kPhases[] = {{255, 2, 6}, {0, 1, 6}, {255, 0, 0}};
    const Phase& phase = kPhases[blinkState - 1];
    // The counter is tested before it falls, so a length of 6 holds a phase for 8 updates: seven
    // see 6 down to 0 and return, the eighth switches. State 3 waits here too, so the running
    // phase is finished first.
    if (blinkPhaseCounter-- >= 0) return;
    setBodyOpacity(phase.opacity);
    blinkPhaseCounter = phase.length;
    blinkState = phase.next;
}

void Tovik::request_blink_for_a_while(int updates) {
    blinkRemaining = updates;
    blinkState = 2;
}

void Tovik::request_stop_blink() {
    setBodyOpacity(255);
    blinkPhaseCounter = 0;
    blinkState = 0;
}

void Tovik::makeSureTovikIsVisibleBlinkMode() {
    if (blinkState != 0) setBodyOpacity(255);
}

void Tovik::update_shrink() {
    // States 2 and 3 are one-time requests that move the spring's rest position, then settle into
    // 1 for shrunk or 0 for normal size. The spring runs on every call, so the size glides to its
    // target.
    if (shrinkState == 2) {
        shrinkSpring->setRestPos(0.5f);
        shrinkState = 1;
    } else if (shrinkState == 3) {
        shrinkSpring->setRestPos(1.f);
        shrinkState = 0;
    }
    const float s = shrinkSpring->update();
    setScale(baseScale * headstartGrowth * s);
    // The circle and the trails take only the spring's value. With a headstartGrowth of 2 and a
    // spring at 0.5 the fish is drawn at baseScale, yet its circle is at half size.
    sphere->setScale(s);
    scaleParticles(s);
}

void Tovik::updateOverlay() { TovikOverlayController::I()->update(); }

void Tovik::ntf_combo_row() { TovikOverlayController::I()->request_create(TovikOverlayBase::COMBO, body); }

void Tovik::spawnSplash(int subtype) {
    const eng::Point p = getPos();
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_ANIMATION, subtype, "", p.x, p.y, 0.f, 0.f, 0.f);
}

// --- Extra animations ---

void Tovik::request_create_EA(EXTRA_ANIMATION_TYPE t) {
    if (isTovikFlying() || !specialCases.empty() || deathSequenceRuns() || moveState != MS_SWIM) return;
    if (t < EA_TILT_LEFT || t > EA_LOOK_BACK_SPITEFULL) return;
    if (extraAnimation != EA_NONE) {
        // An equal or higher type already waiting or running wins, so repeating a request does not
        // restart its delay.
        if (extraAnimation >= t) return;
        terminate_current_EA();
    }
    extraAnimation = t;
    extraAnimationDelay = kExtraAnimations[t].delay;
}

void Tovik::update_EA() {
    if (extraAnimation == EA_NONE) return;
    if (moveState != MS_SWIM) {
        terminate_current_EA();
        return;
    }
    if (extraAnimationDelay < 0) return;
    // A delay of 1 starts on the second update: 1 falls to 0, then to -1. The -1 stays and marks
    // the animation as started, so it is activated once.
    if (--extraAnimationDelay < 0) activate_EA();
}

void Tovik::activate_EA() {
    if (moveState != MS_SWIM || extraAnimation == EA_NONE) {
        terminate_current_EA();
        return;
    }
    const ExtraAnimation& row = kExtraAnimations[extraAnimation];
    if (row.animation != ANIMATIONS::ANI_NONE) runAnimation(row.animation);
    else eyes->request_show_eyes(static_cast<EYE_TYPES::TYPE>(row.eyes));
    (SoundDef::I()->*row.sound)();
}

void Tovik::terminate_current_EA() {
    extraAnimation = EA_NONE;
    extraAnimationDelay = 0;
    eyes->request_stop_eyes();
    // Swimming is resumed only if one of the extra animations is on screen; a state other than
    // MS_SWIM is left alone.
    if (moveState == MS_SWIM && currentAnimation >= ANIMATIONS::ANI_TOVIK_LOOK_FORWARD_SURPRISED &&
        currentAnimation <= ANIMATIONS::ANI_TOVIK_TILT_RIGHT)
        request_swim();
}

bool Tovik::ntf_warning_in_front() {
    const float chance = static_cast<float>(sys::Random::next32() % 100u) * 0.01f;
    // Two draws in a hundred pass, 0 and 1: as a float, 0.01 is slightly less than the double 0.01
    // it is compared with.
    if (static_cast<double>(chance) >= 0.01) return false;
    request_create_EA(EA_LOOK_FORWARD_SURPRISED);
    return true;
}

// --- Trails ---

void Tovik::createParticles(PARTICLES slot) {
    if (trails[slot]) return;
    trails[slot] = ParticleController2::I()->create(kTrails[slot].type, eng::Point(), nullptr, kTrails[slot].z);
    // The slot's own reference keeps the pointer valid until destroyParticles gives it back.
    if (trails[slot]) trails[slot]->retain_();
}

void Tovik::destroyParticles(PARTICLES slot, bool) {
    if (!trails[slot]) return;
    trails[slot]->request_stop();
    trails[slot]->release_();
    trails[slot] = nullptr;
}

void Tovik::updateParticlePos() {
    const float tile = Globals::I()->getTileSize();
    // With a tile size of 50, the first trail's 0.4 puts it 20 below the fish.
    for (int slot = 0; slot < PARTICLES_COUNT; ++slot)
        if (trails[slot]) trails[slot]->setPosition(getPos() - eng::Point(0, kTrails[slot].tilesBelow * tile));
}

void Tovik::scaleParticles(float s) {
    for (ParticleSys* p : trails)
        if (p) p->setScale(s);
}

void Tovik::reorderParticlesZ(Z_LEVELS::LEVEL level) {
    if (trails[PARTICLES_SWIM]) trails[PARTICLES_SWIM]->reorderZ(level);
}

void Tovik::callback_deviceIsSlow(bool) {
    for (int slot = 0; slot < PARTICLES_COUNT; ++slot) destroyParticles(static_cast<PARTICLES>(slot), true);
}
