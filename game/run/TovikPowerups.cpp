/*
 * Starts, times and ends the fish's special states, such as rocket, shield and head starts.
 * specialCaseBegin applies a state's effects and appends a heap record to specialCases;
 * updateSpecialCase walks that list, and endSpecialCase unlinks a finished record, undoes its
 * effects and frees it. Plain differences between states sit in kSpecialCases and the rest in the
 * two switches, so an effect added to one switch may need its undoing in the other. Life is
 * counted in calls of updateSpecialCase, while head starts go by distance. Setting a life to -1
 * asks for an early end.
 */
#include "game/run/Tovik.h"

#include <algorithm>
#include <cmath>

#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/ParticleController2.h"
#include "game/run/CameraZoomController.h"
#include "game/run/Miles.h"
#include "game/run/PowerupController.h"
#include "game/run/SpeedController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/run/TovikOverlayController.h"

namespace {
using SC = TOVIK_SPECIAL_CASES;
const int kBoostLife = 30;
const float kRocketSpeed = 0.03f;
const float kHeadstartSpeed = 0.1f;
const float kHeadstartMetres = 500.f;
const float kHeadstartMegaMetres = 1000.f;
const float kDestructiveOffsetY = 75.f;
const int kNoItem = -1;
const int kNoOverlay = -1;

// By special state: the shop item whose upgrade step sets its life, the lives by step, its overlay,
// the sounds of its start, and at its end whether the overlay goes away, a blink and a sound.
struct SpecialCaseRow {
    int item;
    int lives[3];
    int overlay;
    void (SoundDef::*collect)();
    void (SoundDef::*use)();
    bool overlayGoesAway;
    bool blinksAtEnd;
    void (SoundDef::*endSound)();
};
// Rows are found by enum value, so they must keep the order of TOVIK_SPECIAL_CASES::type without
// gaps: SC_SHIELD is 4 and takes the fifth row. Rows with kNoItem leave their lives at zero, and
// powerup_livetime turns them away before reading those.
const SpecialCaseRow kSpecialCases[] = {
    {kNoItem, {}, kNoOverlay, &SoundDef::ntf_powerup_collect_boost, &SoundDef::ntf_powerup_use_boost, false, false,
     nullptr},
    {ShopDef::POWERUP_ROCKET, {120, 180, 240}, kNoOverlay, &SoundDef::ntf_powerup_collect_rocket,
     &SoundDef::ntf_powerup_use_rocket, false, true, nullptr},
    {kNoItem, {}, kNoOverlay, nullptr, nullptr, false, true, &SoundDef::ntf_headstart_splash},
    {kNoItem, {}, kNoOverlay, nullptr, nullptr, false, true, &SoundDef::ntf_headstart_splash},
    {ShopDef::POWERUP_SHIELD, {900, 1500, 2100}, TovikOverlayBase::SHIELD, &SoundDef::ntf_powerup_collect_shield,
     &SoundDef::ntf_powerup_use_shield, true, true, &SoundDef::ntf_tovik_overlay_dissapear_shield},
    {ShopDef::POWERUP_MAGNET, {600, 900, 1200}, TovikOverlayBase::MAGNET, &SoundDef::ntf_powerup_collect_magnet,
     &SoundDef::ntf_powerup_use_magnet, true, false, &SoundDef::ntf_tovik_overlay_dissapear_magnet},
    {ShopDef::POWERUP_SUPERSTAR, {600, 900, 1200}, TovikOverlayBase::SUPERSTAR,
     &SoundDef::ntf_powerup_collect_superstar, &SoundDef::ntf_powerup_use_superstar, true, false,
     &SoundDef::ntf_tovik_overlay_dissapear_superstar},
    {ShopDef::POWERUP_SHRINK, {600, 900, 1200}, kNoOverlay, &SoundDef::ntf_powerup_collect_shrink,
     &SoundDef::ntf_powerup_use_shrink, false, true, &SoundDef::ntf_tovik_overlay_dissapear_shrink},
    {ShopDef::POWERUP_DESTRUCTIVE, {600, 900, 1200}, TovikOverlayBase::DESTRUCTIVE,
     &SoundDef::ntf_powerup_collect_destructive, &SoundDef::ntf_powerup_use_destructive, true, true,
     &SoundDef::ntf_tovik_overlay_dissapear_destructive},
};

// Null outside the table.
const SpecialCaseRow* specialCaseRow(SC::type t) {
    // The bounds name the first and last rows; a state added behind SC_DESTRUCTIVE has to move the
    // upper one too.
    if (t < SC::SC_BOOST || t > SC::SC_DESTRUCTIVE) return nullptr;
    return &kSpecialCases[t];
}

bool isHeadstart(SC::type t) { return t == SC::SC_HEADSTART || t == SC::SC_HEADSTART_MEGA; }

void playIfAny(void (SoundDef::*sound)()) {
    // A null entry means silence, and calling through a null member pointer would be undefined.
    if (sound) (SoundDef::I()->*sound)();
}
} // namespace

// Steps up to 1 share the first life, and steps 3 and 4 share the last: a shield gets 1500 at step
// 2 and 2100 at step 4. A step above 4 gives 0, as does a state without a shop item.
int Tovik::powerup_livetime(SC::type t) {
    const SpecialCaseRow* row = specialCaseRow(t);
    if (!row || row->item == kNoItem) {
        UtilityController::I()->writeWarning("Tovik::", "powerup_livetime", "type WAS NOT RECOGNICED");
        return 0;
    }
    const int step = PowerupController::I()->getUpgradedStep(static_cast<ShopDef::SHOP_ITEM_TYPE>(row->item));
    if (step <= 1) return row->lives[0];
    if (step == 2) return row->lives[1];
    if (step <= 4) return row->lives[2];
    return 0;
}

void Tovik::specialCaseBegin(SC::type t) {
    if (t == SC::SC_NONE) return;
    terminate_current_EA();
    // An older run of the same state is ended before the new effects go on. The other way round,
    // its ending would undo them, for example by setting sphereOffsetY back to 0 after it was
    // raised to 75.
    removeIfExist(t);
    // Comes after the removal, because ending the older run may itself have requested a blink.
    request_stop_blink();
    const SpecialCaseRow* row = specialCaseRow(t);
    if (!row) {
        UtilityController::I()->writeWarning("Tovik::", "specialCaseBegin", "SPECIAL CASE WAS NOT RECOGNICED");
        return;
    }
    // States without an item keep the previous specialLife here. The boost overwrites it below,
    // and head starts never have their life read.
    if (row->item != kNoItem) specialLife = powerup_livetime(t);
    TovikOverlayBase* overlay =
        row->overlay == kNoOverlay ? nullptr : createOverlay(static_cast<TovikOverlayBase::TYPE>(row->overlay));
    switch (t) {
    case SC::SC_BOOST:
        specialLife = kBoostLife;
        request_create_EA(EA_EYES_BOOST);
        break;
    case SC::SC_ROCKET:
        createParticles(PARTICLES_ROCKET);
        destroyParticles(PARTICLES_SWIM, true);
        SpeedController::I()->addExtraSpeed(kRocketSpeed);
        runAnimation(ANIMATIONS::ANI_TOVIK_ROCKET);
        reorderZ(Z_LEVELS::Z_SWIM);
        break;
    case SC::SC_HEADSTART:
    case SC::SC_HEADSTART_MEGA:
        runAnimation(ANIMATIONS::ANI_TOVIK_TUMBLE);
        SpeedController::I()->addExtraSpeed(kHeadstartSpeed);
        // The starting mark from which updateSpecialCase measures the distance covered.
        headstartStartMetres = static_cast<float>(Miles::I()->getMiles());
        SphereCollisionController::I()->disableCollisionDetection();
        headstartDistance = t == SC::SC_HEADSTART ? kHeadstartMetres : kHeadstartMegaMetres;
        headstartInvDistance = 1.f / headstartDistance;
        break;
    case SC::SC_SHRINK: shrinkState = 2; break;
    case SC::SC_DESTRUCTIVE: sphereOffsetY = kDestructiveOffsetY; break;
    default: break;
    }
    playIfAny(row->collect);
    playIfAny(row->use);
    TovikController::I()->ntf_specialcase_begin(t);
    // The list holds the record until endSpecialCase deletes it. Until this line
    // isSpecialPowerupActive does not see the new state, not even during the notification above.
    specialCases.push_back(new OverlayActive{t, specialLife, overlay});
}

// Undoes what specialCaseBegin set up. The speed changes are relative, so each state must subtract
// exactly the amount it added, or the difference would stay in the run's speed.
void Tovik::specialCaseEnd(SC::type t, TovikOverlayBase* overlay) {
    if (t == SC::SC_NONE) return;
    const SpecialCaseRow* row = specialCaseRow(t);
    if (!row) {
        UtilityController::I()->writeWarning("Tovik::", "specialCaseEnd", "SPECIAL CASE WAS NOT RECOGNICED");
        return;
    }
    if (row->overlayGoesAway) goAwayOverlay(overlay);
    switch (t) {
    case SC::SC_BOOST: terminate_current_EA(); break;
    case SC::SC_ROCKET:
        destroyParticles(PARTICLES_ROCKET, true);
        SpeedController::I()->addExtraSpeed(-kRocketSpeed);
        request_swim();
        break;
    case SC::SC_HEADSTART:
    case SC::SC_HEADSTART_MEGA:
        spawnSplash(0);
        SphereCollisionController::I()->enableCollisionDetection();
        request_swim();
        SpeedController::I()->addExtraSpeed(-kHeadstartSpeed);
        break;
    case SC::SC_SHIELD:
        ParticleController2::I()->create(ParticleController2::PST_SHIELD_BREAK, getPos(), nullptr, kParticleZ);
        break;
    case SC::SC_SHRINK:
        shrinkState = 3;
        // Shrink has no overlay of its own to send away, so it asks for the closing ring directly.
        createOverlay(TovikOverlayBase::OVERLAY_ENDS);
        break;
    case SC::SC_DESTRUCTIVE: sphereOffsetY = 0.f; break;
    default: break;
    }
    if (row->blinksAtEnd) request_blink_for_a_while(kBlinkAfter);
    playIfAny(row->endSound);
}

// Ends at most one state per call, since erasing invalidates the iterator and the walk has to stop
// there. States further down the list are not counted down in that call.
void Tovik::updateSpecialCase() {
    for (auto it = specialCases.begin(); it != specialCases.end(); ++it) {
        OverlayActive* o = *it;
        if (isHeadstart(o->type)) {
            // Runs before the distance check so that the last call, with progress clamped to 1,
            // brings zoom and growth back to 1; specialCaseEnd does not reset them.
            updateHeadstart();
            // Later states wait while a head start runs.
            if (static_cast<float>(Miles::I()->getMiles()) - headstartStartMetres > headstartDistance)
                endSpecialCase(it);
            return;
        }
        // Compares before decrementing: a life of 30 passes 31 calls, going from 30 down to -1,
        // and ends on the 32nd. A life already set to -1 ends as soon as the walk reaches it.
        if (o->life-- < 0) {
            endSpecialCase(it);
            return;
        }
    }
}

void Tovik::endSpecialCase(std::list<OverlayActive*>::iterator record) {
    OverlayActive* o = *record;
    // Unlinked first, so that code run by the ending no longer finds the state active; the record
    // itself must live until specialCaseEnd has read it.
    specialCases.erase(record);
    specialCaseEnd(o->type, o->overlay);
    delete o;
}

void Tovik::removeIfExist(SC::type t) {
    bool found = false;
    for (OverlayActive* o : specialCases)
        if (o->type == t) {
            o->life = -1;
            found = true;
        }
    // Ends the marked record through the ordinary update, so it gets the same clean-up as one that
    // ran out.
    if (found) updateSpecialCase();
}

void Tovik::updateHeadstart() {
    updateZoomAndScaleWhenHeadstart((static_cast<float>(Miles::I()->getMiles()) - headstartStartMetres) *
                                    headstartInvDistance);
}

void Tovik::updateZoomAndScaleWhenHeadstart(float progress) {
    const float p = std::min(1.f, std::max(0.f, progress));
    // One smooth wave from 0 up to 1 and back. At progress 0.5 a is 1, giving zoom 0.5 and growth
    // 4; at 0.25 a is 0.5, giving 0.75 and 2.5; at both ends zoom and growth are 1.
    const float a = (std::cos(2.f * kPi * p + kPi) + 1.f) * 0.5f;
    CameraZoomController::I()->setTargetZoomExtra(1.f - 0.5f * a);
    headstartGrowth = 1.f + 3.f * a;
    setScale(baseScale * headstartGrowth);
}

TovikOverlayBase* Tovik::createOverlay(TovikOverlayBase::TYPE kind) {
    return TovikOverlayController::I()->request_create(
        kind, kind == TovikOverlayBase::DESTRUCTIVE ? destructiveAnchor : overlayAnchor);
}

void Tovik::goAwayOverlay(TovikOverlayBase* overlay) {
    createOverlay(TovikOverlayBase::OVERLAY_ENDS);
    TovikOverlayController::I()->requst_goAway(overlay, overlayAnchor);
}

bool Tovik::isSpecialPowerupActive(SC::type t) const {
    for (const OverlayActive* o : specialCases)
        if (o->type == t) return true;
    return false;
}

// Only marks the shield as spent and reports that there was one. It still counts as active until
// updateSpecialCase reaches its record and plays the ending.
bool Tovik::useShield() {
    for (OverlayActive* o : specialCases)
        if (o->type == SC::SC_SHIELD) {
            o->life = -1;
            return true;
        }
    return false;
}

// The marked states end one per update, not all at once. A head start ignores the mark and runs
// out its distance.
void Tovik::endAllPowerups() {
    for (OverlayActive* o : specialCases) o->life = -1;
}
