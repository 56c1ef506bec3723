/*
 * Decides whether a contact kills the fish, plays the death out and then revives it or ends the
 * run. update_beforeCollision places the collision circle, and update_afterCollision reads the
 * result and starts a death dance through deathSessionBegin_ and deathSessionBegin.
 * updateDeathSession then steps deathPhase until the dance ends in die, which uses an extra life
 * or asks the player to buy a continue. The chaser's net enters by ntf_pelinora_cannoo_attack and
 * shares the same path from deathSessionBegin on. What a death switches off, revive has to switch
 * on again.
 */
#include "game/run/Tovik.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/Obstacle.h"
#include "game/level/ObstacleController.h"
#include "game/level/ParticleController2.h"
#include "game/level/TileMapController.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/TutorialMapController.h"
#include "game/run/DarorController.h"
#include "game/run/EntityController.h"
#include "game/run/FishInteractive.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "game/services/FlurryController.h"
#include "game/shop/ContinueController.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "runtime/engine/Sprite.h"

namespace {
using OT = OBSTACLES_TYPES;
using SC = TOVIK_SPECIAL_CASES;
// The depth must exceed this value; a contact of exactly 0.25 is survived.
const float kKillingPenetration = 0.25f;
const int kShakeFrames = 60;
const float kShakeStrength = 1.f;
// Set by the drowning, piranha and net dances; request_revive goes back to kAliveLookAt after any
// dance.
const float kDeathLookAt = 0.5f;
const float kAliveLookAt = 0.075f;

// How a killing contact plays out, by the group of obstacle types.
enum DeathReaction { DR_HARD, DR_FIRE, DR_BRIDGE, DR_PIRANHA };
// An initializer_list does not own its elements. It works as a member here because the rows are
// initialised in place in a table that lives as long as the program.
struct DeathKind {
    std::initializer_list<OT::OBSTACLES_TYPE> types;
    int particle; // -1 for none
    TovikController::TOVIK_CAUSE_OF_DEATH cause;
    DeathReaction reaction;
};
const DeathKind kDeathKinds[] = {
    {{OT::OBSTACLES_ROCK, OT::OBSTACLES_CLIFF, OT::OBSTACLES_INVISIBLE_SPHERE}, ParticleController2::PST_COLLIDE_ROCK,
     TovikController::COD_ROCK, DR_HARD},
    {{OT::OBSTACLES_LOG_SMALL, OT::OBSTACLES_LOG_BIG}, ParticleController2::PST_COLLIDE_LOG, TovikController::COD_LOG,
     DR_HARD},
    {{OT::OBSTACLES_LOG_SMALL_BURNING, OT::OBSTACLES_LOG_BIG_BURNING}, -1, TovikController::COD_FIRE, DR_FIRE},
    {{OT::OBSTACLES_BRIDGE_SHORT, OT::OBSTACLES_BRIDGE_MEDIUM, OT::OBSTACLES_BRIDGE_LONG},
     ParticleController2::PST_COLLIDE_BRIDGE, TovikController::COD_BRIDGE, DR_BRIDGE},
    {{OT::OBSTACLES_PIRANHIA}, -1, TovikController::COD_PIRANHIA, DR_PIRANHA},
};

const DeathKind* deathKindOf(OT::OBSTACLES_TYPE t) {
    for (const DeathKind& k : kDeathKinds)
        if (std::find(k.types.begin(), k.types.end(), t) != k.types.end()) return &k;
    // Callers must expect null, since a type in none of the rows has neither a cause nor a dance.
    return nullptr;
}

// The pickups react to their own contacts.
bool isPickup(OT::OBSTACLES_TYPE t) {
    // The ranges include both ends and lean on the order of the enumeration: a type inserted
    // between two of these would count as a pickup and never kill.
    return t == OT::OBSTACLES_BOOST || (t >= OT::OBSTACLES_STAR && t <= OT::OBSTACLES_STAR_ORANGE_AIR) ||
           (t >= OT::OBSTACLES_POWERUP_ROCKET && t <= OT::OBSTACLES_POWERUP_DESTRUCTIVE);
}

void warnDeathType(const char* where, const char* what) { UtilityController::I()->writeWarning("Tovik::", where, what); }

// The mean of width and height, 888 for a screen of 640 by 1136. The piranha and net dances use it
// to scale their distances to the screen.
float halfScreenSpan() { return (Globals::I()->getScreenWidth() + Globals::I()->getScreenHeight()) * 0.5f; }
} // namespace

void Tovik::update_beforeCollision() { sphere->setAnchorPos(getPos() + eng::Point(0, sphereOffsetY * currentScale)); }

void Tovik::placeRootAboveCircle() {
    // The exact reverse of update_beforeCollision. Both must use the same offset and scale, or the
    // fish would jump on contact. With an offset of 20 and a scale of 0.5, 10 is added there and
    // taken off here.
    root->setPosition(sphere->getAnchorPos() - eng::Point(0, sphereOffsetY * currentScale));
}

void Tovik::update_afterCollision() {
    if (deathSequenceRuns()) return;
    const OT::OBSTACLES_TYPE t = sphere->getCollisionObjectType();
    if (isPickup(t)) return;
    if (!sphere->getCollision()) return;
    Sphere* partner = sphere->getCollidingSphere();
    Obstacle* owner = partner ? partner->getOwnerObstacle() : nullptr;
    // A contact without an owning obstacle has nothing to destroy and goes on to the other
    // protections.
    if (isSpecialPowerupActive(SC::SC_DESTRUCTIVE) && owner) {
        for (OverlayActive* o : specialCases)
            if (o->overlay) o->overlay->ntf_collision();
        owner->destroyByTovik();
        return;
    }
    // The order matters: the shield is asked only when no rocket is active, but before the blink
    // and the depth are looked at, so even a shallow contact reaches it.
    if (gotRocket()) return;
    if (useShield()) return;
    if (blinkActive()) return;
    // Done before the depth test, so a contact too shallow to kill still moves the fish to where
    // its circle now stands.
    placeRootAboveCircle();
    if (sphere->getPenetrationDepthX() <= kKillingPenetration) return;
    // Saved before MS_DEAD overwrites it, because deathSessionBegin_ chooses dance and sound by
    // whether the fish was diving or jumping.
    moveStateAtContact = moveState;
    moveState = MS_DEAD;
    deathSessionBegin_(t);
    if (SessionController::I()->getTutorialActive()) TutorialMapController::I()->ntf_tovik_died();
}

bool Tovik::secondCharacterHasLifeLeft() const {
    // At the start of a death this is asked before die has notified DarorController; gotExtraLife
    // asks the same question again after that notice.
    return TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR && DarorController::I()->got_more_lives();
}

void Tovik::evalCauseOfDeath(OT::OBSTACLES_TYPE t) {
    const DeathKind* kind = deathKindOf(t);
    if (!kind) {
        warnDeathType("deathSessionBegin_", "death type was not recognized");
        return;
    }
    // A kind without particles, such as fire, still records its cause, which
    // xmas_immunity_to_deathcause reads when the dance is over.
    if (kind->particle >= 0)
        ParticleController2::I()->create(static_cast<ParticleController2::PARTICLESYS_TYPE>(kind->particle), getPos(),
                                         nullptr, kParticleZ);
    TovikController::I()->setStateOfDeath(kind->cause);
}

void Tovik::deathSessionBegin_(OT::OBSTACLES_TYPE t) {
    endAllPowerups();
    destroyParticles(PARTICLES_SWIM, true);
    if (!secondCharacterHasLifeLeft()) MenuLogicController::I()->disable_pause_button();
    // Must come before terminate_current_EA, which would request swimming again if the state were
    // still MS_SWIM during an extra animation.
    moveState = MS_DEAD;
    terminate_current_EA();
    evalCauseOfDeath(t);
    FlurryController::I()->ntf_killing_obstacle(t);
    FlurryController::I()->ntf_died_in_tmx(TileMapController::I()->getActiveEnvironmentPiece().first);

    const DeathKind* kind = deathKindOf(t);
    if (!kind) {
        warnDeathType("deathSessionBegin_", "death type was not recognized");
        return;
    }
    const bool jumping = moveStateAtContact == MS_JUMP;
    SoundDef* sound = SoundDef::I();
    switch (kind->reaction) {
    case DR_HARD:
        // Only MS_DIVE drowns. A fish in MS_DIVE_END falls through to the plain tumble, like a
        // swimming one.
        if (moveStateAtContact == MS_DIVE) {
            deathSessionBegin(DDT_DROWN);
            sound->ntf_death_collision_hard_surface_under();
        } else if (jumping) {
            deathSessionBegin(DDT_TUMBLE_JUMPING);
            sound->ntf_death_collision_hard_surface_above();
        } else {
            deathSessionBegin(DDT_TUMBLE);
            sound->ntf_death_collision_hard_surface();
        }
        break;
    case DR_FIRE:
        deathSessionBegin(jumping ? DDT_FIRE_JUMPING : DDT_FIRE);
        sound->ntf_death_collision_fire();
        // Black lasts until request_revive sets the default colour.
        body->setColor(eng::Colour3{0, 0, 0});
        break;
    case DR_BRIDGE:
        deathSessionBegin(DDT_DROWN);
        sound->ntf_death_collision_hard_surface();
        break;
    case DR_PIRANHA:
        sound->ntf_death_collision_piranhia();
        deathSessionBegin(DDT_PIRANHIA);
        // The partner sphere is still needed here to find the piranha, although the dance has
        // already turned collision detection off.
        ObstacleController::I()->request_destroyObstacleSphereOwner(sphere->getCollidingSphere());
        break;
    }
}

void Tovik::deathSessionBegin(DEATH_DANCE_TYPES type) {
    World::I()->disableCameraMovingForward();
    if (type == DDT_NONE) {
        warnDeathType("deathSessionBegin", "SHOULD NOT REQEUST DEATH DANCE OF TYPE NONE");
        return;
    }
    if (deathSequenceRuns()) {
        warnDeathType("deathSessionBegin", "SHOULD NOT REQEUST DEATH DANCE while mCurDeathDanceType != DDT_NONE");
        return;
    }
    // The game-over talk is held back while the second character can go on, just as the pause
    // button then stays enabled.
    if (!secondCharacterHasLifeLeft()) SoundDef::I()->ntf_pelinoraTalk_gameover();
    deathPhase = 0;
    deathCounter = 0;
    // Stays off for the whole dance and the continue offer; revive turns it on again.
    SphereCollisionController::I()->disableCollisionDetection();
    switch (type) {
    case DDT_TUMBLE:
    case DDT_TUMBLE_JUMPING:
    case DDT_DROWN:
        runAnimation(ANIMATIONS::ANI_TOVIK_TUMBLE);
        World::I()->request_shake(kShakeFrames, kShakeStrength);
        break;
    case DDT_FIRE:
        runAnimation(ANIMATIONS::ANI_TOVIK_TUMBLE);
        setOnFire();
        break;
    // Caught in the air, the fish keeps its current animation and is moved to the swimming depth;
    // the tumble is left out.
    case DDT_FIRE_JUMPING:
        setOnFire();
        reorderZ(Z_LEVELS::Z_SWIM);
        break;
    // Nothing to start here: phase 0 of updateDeathSession sets these two up.
    case DDT_PIRANHIA:
    case DDT_PELINORA_NET: break;
    default: warnDeathType("deathSessionBegin", "type was not recognized"); break;
    }
    // Set last, since deathSequenceRuns is tested above to refuse a second dance while one is
    // running.
    deathDance = type;
}

void Tovik::setOnFire() {
    destroyParticles(PARTICLES_ROCKET, true);
    destroyParticles(PARTICLES_SWIM, true);
    // Burns until updateDeathSession hides the fish and destroys the trail.
    createParticles(PARTICLES_FIRE);
    SoundDef::I()->ntf_tovik_extra_ani__TOVIK_FIRE();
}

void Tovik::hide() {
    // Steering and visibility go off together, and request_revive restores both.
    FishInteractive::I()->disable_move();
    request_set_visible(false);
}

void Tovik::spawnAt(int subtype, eng::Point p) {
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_ANIMATION, subtype, "", p.x, p.y, 0.f, 0.f, 0.f);
}

// Each dance is a chain of phases stepped once per update, with countTo holding a phase for its
// wait. The number set just before die has no branch of its own, so die runs once, however long
// the continue offer stays open. deathSessionBegin sets the phase back to 0 for the next death.
void Tovik::updateDeathSession(DEATH_DANCE_TYPES type) {
    terminate_current_EA();
    World* world = World::I();
    switch (type) {
    case DDT_TUMBLE:
    case DDT_TUMBLE_JUMPING:
    case DDT_FIRE:
    case DDT_FIRE_JUMPING:
        // The tumble and fire dances stay in view for this first wait. Drowning and piranha hide
        // the fish in their first step.
        if (deathPhase == 0 && countTo(60)) {
            hide();
            spawnSplash(0);
            if (type == DDT_FIRE || type == DDT_FIRE_JUMPING) {
                ParticleController2::I()->create(ParticleController2::PST_WATER_SPLASH, getPos(), nullptr, 1);
                SoundDef::I()->ntf_tovik_fire_death();
                destroyParticles(PARTICLES_FIRE, true);
            }
            deathCounter = 0;
            deathPhase = 1;
        } else if (deathPhase == 1 && countTo(60)) {
            deathPhase = 2;
            die();
        }
        break;
    case DDT_DROWN:
        if (deathPhase == 0) {
            world->setCameraLookAtTarget(kDeathLookAt);
            hide();
            deathCounter = 0;
            spawnSplash(0);
            world->request_shake(kShakeFrames, kShakeStrength);
            deathPhase = 1;
        } else if (deathPhase == 1 && countTo(160)) {
            deathPhase = 2;
        } else if (deathPhase == 2 && countTo(60)) {
            deathPhase = 3;
            die();
        }
        break;
    case DDT_PIRANHIA:
        if (deathPhase == 0) {
            const bool second = TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR;
            // The second character has its own bite animation, subtype 6 against 5. It appears a
            // tenth of the half span above the fish, 88.8 on a screen of 640 by 1136.
            spawnAt(second ? 6 : 5, getPos() + eng::Point(0, 0.1f * halfScreenSpan()));
            deathPhase = 1;
            hide();
            deathCounter = 0;
            world->setCameraLookAtTarget(kDeathLookAt);
        } else if (deathPhase == 1 && countTo(30)) {
            spawnSplash(0);
            deathPhase = 2;
            deathCounter = 0;
        } else if (deathPhase == 2 && countTo(60)) {
            deathPhase = 3;
            die();
        }
        break;
    case DDT_PELINORA_NET:
        if (deathPhase == 0) {
            deathPhase = 1;
            FishInteractive::I()->disable_move();
            deathCounter = 0;
            world->setCameraLookAtTarget(kDeathLookAt);
            runAnimation(ANIMATIONS::ANI_TOVIK_TUMBLE);
            // The angle runs from pi to 2 pi, where the cosine climbs from -1 to 1, so the drag
            // starts and ends softly.
            netAngle = kPi;
            const float unit = std::sqrt(0.5f);
            // Both parts of the direction are the square root of one half, which makes its length
            // 1. The drag therefore covers exactly the half span, to the right and down: for 888,
            // about 628 each way.
            netDrag = eng::Point(unit, -unit) * halfScreenSpan();
            netStart = getPos();
            positionFrozen = true;
        } else if (deathPhase == 1) {
            netAngle += 0.15f;
            // Steps of 0.15 pass 2 pi on the 21st update. The clamp makes the cosine 1, so the
            // fish stops at the full drag and not slightly past it.
            if (netAngle > 2.f * kPi) {
                netAngle = 2.f * kPi;
                deathPhase = 2;
            }
            // Maps the cosine to a share from 0 to 1: nothing at pi, half the drag at 1.5 pi, all
            // of it at 2 pi.
            root->setPosition(netStart + netDrag * ((std::cos(netAngle) + 1.f) * 0.5f));
            deathCounter = 0;
        } else if (deathPhase == 2 && countTo(30)) {
            deathPhase = 3;
            // Cleared before die, which may revive the fish at once; it must not come back still
            // marked as frozen.
            positionFrozen = false;
            die();
        }
        break;
    default: break;
    }
}

void Tovik::die() {
    // Told first, so that gotExtraLife below asks about lives after this death has been reported.
    if (TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR) DarorController::I()->ntf_die();
    if (gotExtraLife()) {
        revive();
        return;
    }
    // Subscribing comes before the question so that no answer is missed, and the flag keeps this
    // object to one subscription at a time.
    if (!continueSubscribed) {
        ContinueController::I()->ContinueResult += event_handler(this, &Tovik::callback_userBoughtContinue);
        continueSubscribed = true;
    }
    ContinueController::I()->askUserToBuy();
}

bool Tovik::gotExtraLife() {
    // Not a pure question, since it can use up a booster. The Christmas help comes first, so its
    // extra life is spent even when the second character has lives left.
    if (xmas_got_extra_lift()) return true;
    return TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR && DarorController::I()->got_more_lives();
}

bool Tovik::xmas_immunity_to_deathcause() const {
    // By cause of death; the net and the bridge have none.
    static const int kImmunity[] = {BOOSTER::IMMUNITY_MUFFIN, BOOSTER::IMMUNITY_CANDYLOG, -1,
                                    BOOSTER::IMMUNITY_FIRE,   BOOSTER::IMMUNITY_PIRANHA,  -1};
    // The cause is the index: COD_LOG is 1 and gives the candy log, COD_NET is 2 and gives -1, so
    // no immunity. A burning log counts as COD_FIRE and needs the fire immunity.
    const int cause = TovikController::I()->getStateOfDeath();
    if (cause < 0 || cause >= static_cast<int>(std::size(kImmunity)) || kImmunity[cause] < 0) return false;
    return XmasBoosterController::I()->isBoosterActive(static_cast<BOOSTER::TYPE>(kImmunity[cause]));
}

bool Tovik::xmas_got_extra_lift() {
    if (!XmasController::I()->isActive()) return false;
    // Tested before the extra life, so a matching immunity saves the fish without spending that
    // booster.
    if (xmas_immunity_to_deathcause()) return true;
    if (!XmasBoosterController::I()->isBoosterActive(BOOSTER::EXTRA_LIFE)) return false;
    XmasBoosterController::I()->ntf_useBooster(BOOSTER::EXTRA_LIFE);
    return true;
}

void Tovik::unsubscribeContinue() {
    // Makes repeated calls harmless; the handler is removed once for each time it was added.
    if (!continueSubscribed) return;
    continueSubscribed = false;
    // A controller that is already gone needs no detaching, so its existence is checked before I()
    // is called.
    if (ContinueController::exists())
        ContinueController::I()->ContinueResult -= event_handler(this, &Tovik::callback_userBoughtContinue);
}

void Tovik::callback_userBoughtContinue(bool bought) {
    // Detached whatever the answer, so the next death subscribes afresh in die.
    unsubscribeContinue();
    if (!bought) {
        SessionController::I()->ntf_tovik_die();
        return;
    }
    // The second character's lives are reset before the fish returns, so a new death starts from
    // the reset state.
    if (TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR) DarorController::I()->reset();
    revive();
}

void Tovik::revive() {
    // This call restores the fish; the lines after it undo what the start of the death switched
    // off: forward camera, collisions and pause button.
    request_revive();
    World::I()->enableCameraMovingForward();
    SphereCollisionController::I()->enableCollisionDetection();
    MenuLogicController::I()->enable_pause_button();
}

void Tovik::request_revive() {
    FishInteractive::I()->enable_move();
    request_set_visible(true);
    request_swim();
    // More than a visual effect: update_afterCollision ignores killing contacts while the blink is
    // active, which gives the fish time to get clear.
    request_blink_for_a_while(kBlinkAfter);
    // Without this, deathSessionBegin would refuse the next dance as a second one.
    deathDance = DDT_NONE;
    World::I()->setCameraLookAtTarget(kAliveLookAt);
    ObstacleController::I()->hack_tell_pelinora_to_go_away();
    body->setColor(eng::Colour3());
}

bool Tovik::ntf_pelinora_cannoo_attack() {
    // A dying fish keeps its cause of death; the net would change what revives it.
    if (deathSequenceRuns()) return false;
    if (moveState == MS_DIVE || moveState == MS_DIVE_END) return false;
    if (!ObstacleController::I()->IsCollisionWithKillingObstaclesEnabled()) return false;
    if (gotRocket()) return false;
    // Asked last, so the shield comes into play only when nothing else keeps the net off.
    if (useShield()) return false;
    SoundDef::I()->ntf_death_collision_pelinora_net();
    deathSessionBegin(DDT_PELINORA_NET);
    // The net does not pass through evalCauseOfDeath, so the cause is recorded here, well before
    // die reads it at the end of the dance.
    TovikController::I()->setStateOfDeath(TovikController::COD_NET);
    return true;
}
