#include "game/run/Tovik.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "game/core/GlobalEventController.h"
#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/AnimationController.h"
#include "game/level/Obstacle.h"
#include "game/level/ObstacleController.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TileMapController.h"
#include "game/level/TovikTypeController.h"
#include "game/level/TovikEyes.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/TutorialMapController.h"
#include "game/missions/InfoCollector.h"
#include "game/run/Accelerometer.h"
#include "game/run/CameraZoomController.h"
#include "game/run/DarorController.h"
#include "game/run/EntityController.h"
#include "game/run/FishInteractive.h"
#include "game/run/Miles.h"
#include "game/run/PowerupController.h"
#include "game/run/SpeedController.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/run/TovikOverlayController.h"
#include "game/run/World.h"
#include "game/services/FlurryController.h"
#include "game/shop/ContinueController.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "runtime/engine/CallMember.h"
#include "runtime/engine/Chain.h"
#include "runtime/engine/EndGridEffect.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Reveal.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/Random.h"

class Tovik::AniEndRelay : public eng::Ref {
public:
    explicit AniEndRelay(Tovik* fish) : fish(fish) {}
    void done() {
        if (fish) fish->callback_ani_done();
    }
    Tovik* fish;
};

namespace {
const float kPi = 3.14159265358979f;
const double kThreePi = 3.0 * 3.14159265358979323846;
const float kThreePiStored = static_cast<float>(kThreePi);
const float kSphereTiles = 0.65f;
const OBSTACLES_TYPES::OBSTACLES_TYPE kFishOwnerType = static_cast<OBSTACLES_TYPES::OBSTACLES_TYPE>(1);
const int kDoubleMoveFirstFrame = 11;
const int kSidestepLastCountedFrame = 4;

bool isOneShot(ANIMATIONS::ANITYPE a) {
    return (a >= ANIMATIONS::ANI_TOVIK_DIVE && a <= ANIMATIONS::ANI_TOVIK_JUMP_END) ||
           (a >= ANIMATIONS::ANI_TOVIK_SIDESTEP_LEFT && a <= ANIMATIONS::ANI_TOVIK_LOOK_BACK_SPITEFULL);
}

// By extra animation type: the start delay, then an animation to run or an eye look to show.
struct ExtraAnimation {
    int delay;
    ANIMATIONS::ANITYPE animation;
    int eyes;
    void (SoundDef::*sound)();
};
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

// Leaving the surface, by the state that the take-off starts.
struct Tovik::Takeoff {
    MOVE_STATE state;
    ANIMATIONS::ANITYPE animation;
    Z_LEVELS::LEVEL z;
    Sphere::WATER_TYPE layer;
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

Tovik::Tovik() : aniEnd(new AniEndRelay(this)) {
    TextureSheet_tovik* sheet = TextureSheet_tovik::I();
    root = sheet->createSprite(TextureSheet_tovik::kEmptyFrame, 0);
    destructiveAnchor = sheet->createSpriteDontAddToSheet(TextureSheet_tovik::kEmptyFrame);
    body = sheet->createSpriteDontAddToSheet(TextureSheet_tovik::kEmptyFrame);
    overlayAnchor = sheet->createSpriteDontAddToSheet(TextureSheet_tovik::kEmptyFrame);
    if (!root || !destructiveAnchor || !body || !overlayAnchor) {
        // Without the sheet the fish still works, showing nothing.
        UtilityController::I()->writeWarning("Tovik::", "Tovik", "the character sheet is not loaded");
        auto loose = [](eng::Sprite*& s) {
            if (!s) s = eng::Sprite::createWithTexture(nullptr, eng::Rect(0, 0, 1, 1));
        };
        loose(root);
        loose(destructiveAnchor);
        loose(body);
        loose(overlayAnchor);
    }
    root->retain();
    root->addChild(destructiveAnchor, 0);
    root->addChild(body, 1);
    root->addChild(overlayAnchor, 2);
    root->setPosition(FishInteractive::I()->getPos());
    setScale(1.f);

    eyes = new TovikEyes(body);

    sphere = new Sphere(Sphere::TYPE_MOVABLE, eng::Point(), eng::Point(), kSphereTiles * Globals::I()->getTileSize());
    sphere->setWaterType(Sphere::WT_SURFACE);
    sphere->setOwnerObjectType(kFishOwnerType);
    SphereCollisionController::I()->setSingleCollisionSphere(sphere);

    request_swim();

    zoomAngle = kThreePiStored;
    FishInteractive::I()->enable_move();
    SphereCollisionController::I()->enableCollisionDetection();
    netAngle = kPi;

    baseScale = root->getScale();
    currentScale = baseScale;

    Accelerometer::I()->enable();
    body->setColor(eng::Colour3());

    SlowDevicePerformanceCtrl::I()->performanceEvent += event_handler(this, &Tovik::callback_deviceIsSlow);

    shrinkSpring = std::make_unique<SpringAnimator>(1.f, 1.f, 0.05f, 0.1f);
    shrinkState = 0;

    GlobalEventController::I()->ntf_tovik_exist(true);
}

Tovik::~Tovik() {
    GlobalEventController::I()->ntf_tovik_exist(false);
    delete eyes;
    if (TovikOverlayController::exists()) TovikOverlayController::I()->request_destroy_all();
    // The clean-up stops the body's actions too: no animation end reaches a deleted fish.
    root->stopActions();
    root->removeFromParentAndCleanup(true);
    root->release();
    aniEnd->fish = nullptr;
    aniEnd->release();
    if (SphereCollisionController::exists() && SphereCollisionController::I()->getSingleCollisionSphere() == sphere)
        SphereCollisionController::I()->setSingleCollisionSphere(nullptr);
    delete sphere;
    destroyParticles(PARTICLES_FIRE, true);
    for (int slot = 0; slot < PARTICLES_COUNT; ++slot) destroyParticles(static_cast<PARTICLES>(slot), true);
    if (Accelerometer::exists()) Accelerometer::I()->disable();
    if (SlowDevicePerformanceCtrl::exists())
        SlowDevicePerformanceCtrl::I()->performanceEvent -= event_handler(this, &Tovik::callback_deviceIsSlow);
    for (OverlayActive* o : specialCases) delete o;
    // An offer still open must not call a deleted fish with its decision.
    unsubscribeContinue();
}

void Tovik::update() {
    updatePos(0.1f);
    updateZoomWhenJumpDive();
    updateBlink();
    updateSpecialCase();
    if (deathSequenceRuns()) updateDeathSession(deathDance);
    updateDoubleJumpDive();
    updateSidestep();
    updateParticlePos();
    eyes->update();
    update_EA();
    updateOverlay();
    update_shrink();
}

// --- Movement ---

void Tovik::request_swim() {
    runAnimation(ANIMATIONS::ANI_TOVIK_SWIM);
    moveState = MS_SWIM;
    reorderZ(Z_LEVELS::Z_SWIM);
    sphere->setWaterType(Sphere::WT_SURFACE);
    createParticles(PARTICLES_SWIM);
}

void Tovik::request_jump() { requestTakeoff(kJump, MS_DIVE, kDoubleJump, ability_enabled_double_jump()); }

void Tovik::request_dive() { requestTakeoff(kDive, MS_JUMP, kDoubleDive, ability_enabled_double_dive()); }

void Tovik::requestTakeoff(const Takeoff& t, MOVE_STATE refusedIn, const DoubleMove& twice, bool ability) {
    if (isTovikFlying() || deathSequenceRuns() || moveState == refusedIn) return;
    if (moveState == t.state) {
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
    zoomAngle = kPi;
    (InfoCollector::I()->*t.info)();
    (ObstacleController::I()->*t.obstacles)();
    spawnSplash(t.splash);
    (SoundDef::I()->*t.sound)();
    jumpDivePhase = t.phase;
    jumpDiveFrames = 0;
    destroyParticles(PARTICLES_SWIM, false);
}

void Tovik::request_jump_end() { requestLanding(kJumpEnd); }

void Tovik::request_dive_end() { requestLanding(kDiveEnd); }

void Tovik::requestLanding(const Landing& l) {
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
    if (sidestepFrames++ > kSidestepLastCountedFrame) endSidestep();
}

void Tovik::updateDoubleJumpDive() {
    if (jumpDivePhase == kJump.phase || jumpDivePhase == kDive.phase) ++jumpDiveFrames;
}

void Tovik::ntf_tovik_slide_banks() {
    endSidestep();
    if (moveState == MS_SWIM) request_swim();
    request_create_EA(EA_EYES_SLIDE_BANKS);
}

namespace {
bool abilityEnabled(BOOSTER::TYPE advent, ShopDef::SHOP_ITEM_TYPE item) {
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

void Tovik::updatePos(float rate) {
    if (positionFrozen) return;
    const eng::Point p = root->getPosition();
    // Never past the node nor away from it, as in the camera's easing.
    const float k = std::clamp(rate * SpeedController::I()->getCurrentSpeedForce(), 0.f, 1.f);
    const eng::Point target = FishInteractive::I()->getPos();
    root->setPosition(p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k);
}

void Tovik::updateZoomWhenJumpDive() {
    // The rest value 3 pi, stored in single precision, lies above 3 pi.
    if (static_cast<double>(zoomAngle) > kThreePi) return;
    zoomAngle += 0.1f;
    if (static_cast<double>(zoomAngle) > kThreePi) zoomAngle = kThreePiStored;
    const float e = (std::cos(zoomAngle) + 1.f) * 0.5f;
    if (moveState == MS_JUMP) CameraZoomController::I()->setTargetZoomExtra(1.f + (0.8f - 1.f) * e);
    else if (moveState == MS_DIVE) CameraZoomController::I()->setTargetZoomExtra(1.f + (1.2f - 1.f) * e);
}

// --- Presentation ---

void Tovik::runAnimation(ANIMATIONS::ANITYPE a) {
    currentAnimation = a;
    body->stopActions();
    eng::Animation* animation = AnimationController::I()->getAnimation(a);
    TovikOverlayController::I()->ntf_ani_begin_on_parent(a);
    eng::PlayFrames* play = eng::PlayFrames::create(animation);
    if (!play) return;
    if (isOneShot(a))
        body->startAction(eng::Chain::create({eng::Reveal::create(), play,
                                              eng::CallMember::create(aniEnd, &AniEndRelay::done),
                                              eng::EndGridEffect::create()}));
    else
        body->startAction(eng::Loop::create(play));
}

void Tovik::callback_ani_done() {
    switch (currentAnimation) {
    case ANIMATIONS::ANI_TOVIK_DIVE:
    case ANIMATIONS::ANI_TOVIK_DOUBLE_DIVE: request_dive_end(); break;
    case ANIMATIONS::ANI_TOVIK_JUMP:
    case ANIMATIONS::ANI_TOVIK_DOUBLE_JUMP: request_jump_end(); break;
    case ANIMATIONS::ANI_TOVIK_DIVE_END:
    case ANIMATIONS::ANI_TOVIK_JUMP_END:
    case ANIMATIONS::ANI_TOVIK_SIDESTEP_LEFT_END:
    case ANIMATIONS::ANI_TOVIK_SIDESTEP_RIGHT_END: request_swim(); break;
    case ANIMATIONS::ANI_TOVIK_LOOK_FORWARD_SURPRISED:
    case ANIMATIONS::ANI_TOVIK_LOOK_BACK_SURPRISED:
    case ANIMATIONS::ANI_TOVIK_LOOK_BACK_SPITEFULL: terminate_current_EA(); break;
    default: break; // the sidesteps end by their counter
    }
}

void Tovik::runSwimmingAnimation(ANIMATIONS::ANITYPE a) {
    if (moveState == MS_SWIM) runAnimation(a);
}

void Tovik::request_set_visible(bool visible) {
    body->setOpacity(visible ? 255 : 0);
    if (!visible) destroyParticles(PARTICLES_SWIM, true);
}

void Tovik::pause_animations() { body->pauseSchedulerAndActions(); }

void Tovik::resume_animations() { body->resumeSchedulerAndActions(); }

void Tovik::setScale(float s) {
    root->setScale(s);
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
    if (shrinkState == 2) {
        shrinkSpring->setRestPos(0.5f);
        shrinkState = 1;
    } else if (shrinkState == 3) {
        shrinkSpring->setRestPos(1.f);
        shrinkState = 0;
    }
    const float s = shrinkSpring->update();
    setScale(baseScale * headstartGrowth * s);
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
    if (moveState == MS_SWIM && currentAnimation >= ANIMATIONS::ANI_TOVIK_LOOK_FORWARD_SURPRISED &&
        currentAnimation <= ANIMATIONS::ANI_TOVIK_TILT_RIGHT)
        request_swim();
}

bool Tovik::ntf_warning_in_front() {
    const float chance = static_cast<float>(sys::Random::next32() % 100u) * 0.01f;
    if (static_cast<double>(chance) >= 0.01) return false;
    request_create_EA(EA_LOOK_FORWARD_SURPRISED);
    return true;
}

// --- Trails ---

void Tovik::createParticles(PARTICLES slot) {
    if (trails[slot]) return;
    trails[slot] = ParticleController2::I()->create(kTrails[slot].type, eng::Point(), nullptr, kTrails[slot].z);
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

// --- Queries ---

eng::Point Tovik::getPos() const { return root->getPosition(); }

bool Tovik::isTovikFlying() const {
    for (const OverlayActive* o : specialCases)
        if (o->type == TOVIK_SPECIAL_CASES::SC_ROCKET || o->type == TOVIK_SPECIAL_CASES::SC_HEADSTART ||
            o->type == TOVIK_SPECIAL_CASES::SC_HEADSTART_MEGA)
            return true;
    return false;
}

// --- Contacts and death ---

namespace {
using OT = OBSTACLES_TYPES;
using SC = TOVIK_SPECIAL_CASES;
const float kKillingPenetration = 0.25f;
// After a revival and the end of the states that protect the fish.
const int kBlinkAfter = 240;
const int kShakeFrames = 60;
const float kShakeStrength = 1.f;
const float kDeathLookAt = 0.5f;
const float kAliveLookAt = 0.075f;
const int kParticleZ = 11;

// How a killing contact plays out, by the group of obstacle types.
enum DeathReaction { DR_HARD, DR_FIRE, DR_BRIDGE, DR_PIRANHA };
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
    return nullptr;
}

// The pickups react to their own contacts.
bool isPickup(OT::OBSTACLES_TYPE t) {
    return t == OT::OBSTACLES_BOOST || (t >= OT::OBSTACLES_STAR && t <= OT::OBSTACLES_STAR_ORANGE_AIR) ||
           (t >= OT::OBSTACLES_POWERUP_ROCKET && t <= OT::OBSTACLES_POWERUP_DESTRUCTIVE);
}

void warnDeathType(const char* where, const char* what) { UtilityController::I()->writeWarning("Tovik::", where, what); }

float halfScreenSpan() { return (Globals::I()->getScreenWidth() + Globals::I()->getScreenHeight()) * 0.5f; }
} // namespace

void Tovik::update_beforeCollision() { sphere->setAnchorPos(getPos() + eng::Point(0, sphereOffsetY * currentScale)); }

void Tovik::placeRootAboveCircle() {
    root->setPosition(sphere->getAnchorPos() - eng::Point(0, sphereOffsetY * currentScale));
}

void Tovik::update_afterCollision() {
    if (deathSequenceRuns()) return;
    const OT::OBSTACLES_TYPE t = sphere->getCollisionObjectType();
    if (isPickup(t)) return;
    if (!sphere->getCollision()) return;
    Sphere* partner = sphere->getCollidingSphere();
    Obstacle* owner = partner ? partner->getOwnerObstacle() : nullptr;
    if (isSpecialPowerupActive(SC::SC_DESTRUCTIVE) && owner) {
        for (OverlayActive* o : specialCases)
            if (o->overlay) o->overlay->ntf_collision();
        owner->destroyByTovik();
        return;
    }
    if (gotRocket()) return;
    if (useShield()) return;
    if (blinkActive()) return;
    placeRootAboveCircle();
    if (sphere->getPenetrationDepthX() <= kKillingPenetration) return;
    moveStateAtContact = moveState;
    moveState = MS_DEAD;
    deathSessionBegin_(t);
    if (SessionController::I()->getTutorialActive()) TutorialMapController::I()->ntf_tovik_died();
}

bool Tovik::secondCharacterHasLifeLeft() const {
    return TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR && DarorController::I()->got_more_lives();
}

void Tovik::evalCauseOfDeath(OT::OBSTACLES_TYPE t) {
    const DeathKind* kind = deathKindOf(t);
    if (!kind) {
        warnDeathType("deathSessionBegin_", "death type was not recognized");
        return;
    }
    if (kind->particle >= 0)
        ParticleController2::I()->create(static_cast<ParticleController2::PARTICLESYS_TYPE>(kind->particle), getPos(),
                                         nullptr, kParticleZ);
    TovikController::I()->setStateOfDeath(kind->cause);
}

void Tovik::deathSessionBegin_(OT::OBSTACLES_TYPE t) {
    endAllPowerups();
    destroyParticles(PARTICLES_SWIM, true);
    if (!secondCharacterHasLifeLeft()) MenuLogicController::I()->disable_pause_button();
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
        body->setColor(eng::Colour3{0, 0, 0});
        break;
    case DR_BRIDGE:
        deathSessionBegin(DDT_DROWN);
        sound->ntf_death_collision_hard_surface();
        break;
    case DR_PIRANHA:
        sound->ntf_death_collision_piranhia();
        deathSessionBegin(DDT_PIRANHIA);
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
    if (!secondCharacterHasLifeLeft()) SoundDef::I()->ntf_pelinoraTalk_gameover();
    deathPhase = 0;
    deathCounter = 0;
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
    case DDT_FIRE_JUMPING:
        setOnFire();
        reorderZ(Z_LEVELS::Z_SWIM);
        break;
    case DDT_PIRANHIA:
    case DDT_PELINORA_NET: break;
    default: warnDeathType("deathSessionBegin", "type was not recognized"); break;
    }
    deathDance = type;
}

void Tovik::setOnFire() {
    destroyParticles(PARTICLES_ROCKET, true);
    destroyParticles(PARTICLES_SWIM, true);
    createParticles(PARTICLES_FIRE);
    SoundDef::I()->ntf_tovik_extra_ani__TOVIK_FIRE();
}

void Tovik::hide() {
    FishInteractive::I()->disable_move();
    request_set_visible(false);
}

void Tovik::spawnAt(int subtype, eng::Point p) {
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_ANIMATION, subtype, "", p.x, p.y, 0.f, 0.f, 0.f);
}

void Tovik::updateDeathSession(DEATH_DANCE_TYPES type) {
    terminate_current_EA();
    World* world = World::I();
    switch (type) {
    case DDT_TUMBLE:
    case DDT_TUMBLE_JUMPING:
    case DDT_FIRE:
    case DDT_FIRE_JUMPING:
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
            netAngle = kPi;
            const float unit = std::sqrt(0.5f);
            netDrag = eng::Point(unit, -unit) * halfScreenSpan();
            netStart = getPos();
            positionFrozen = true;
        } else if (deathPhase == 1) {
            netAngle += 0.15f;
            if (netAngle > 2.f * kPi) {
                netAngle = 2.f * kPi;
                deathPhase = 2;
            }
            root->setPosition(netStart + netDrag * ((std::cos(netAngle) + 1.f) * 0.5f));
            deathCounter = 0;
        } else if (deathPhase == 2 && countTo(30)) {
            deathPhase = 3;
            positionFrozen = false;
            die();
        }
        break;
    default: break;
    }
}

void Tovik::die() {
    if (TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR) DarorController::I()->ntf_die();
    if (gotExtraLife()) {
        revive();
        return;
    }
    if (!continueSubscribed) {
        ContinueController::I()->ContinueResult += event_handler(this, &Tovik::callback_userBoughtContinue);
        continueSubscribed = true;
    }
    ContinueController::I()->askUserToBuy();
}

bool Tovik::gotExtraLife() {
    if (xmas_got_extra_lift()) return true;
    return TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR && DarorController::I()->got_more_lives();
}

bool Tovik::xmas_immunity_to_deathcause() const {
    // By cause of death; the net and the bridge have none.
    static const int kImmunity[] = {BOOSTER::IMMUNITY_MUFFIN, BOOSTER::IMMUNITY_CANDYLOG, -1,
                                    BOOSTER::IMMUNITY_FIRE,   BOOSTER::IMMUNITY_PIRANHA,  -1};
    const int cause = TovikController::I()->getStateOfDeath();
    if (cause < 0 || cause >= static_cast<int>(std::size(kImmunity)) || kImmunity[cause] < 0) return false;
    return XmasBoosterController::I()->isBoosterActive(static_cast<BOOSTER::TYPE>(kImmunity[cause]));
}

bool Tovik::xmas_got_extra_lift() {
    if (!XmasController::I()->isActive()) return false;
    if (xmas_immunity_to_deathcause()) return true;
    if (!XmasBoosterController::I()->isBoosterActive(BOOSTER::EXTRA_LIFE)) return false;
    XmasBoosterController::I()->ntf_useBooster(BOOSTER::EXTRA_LIFE);
    return true;
}

void Tovik::unsubscribeContinue() {
    if (!continueSubscribed) return;
    continueSubscribed = false;
    if (ContinueController::exists())
        ContinueController::I()->ContinueResult -= event_handler(this, &Tovik::callback_userBoughtContinue);
}

void Tovik::callback_userBoughtContinue(bool bought) {
    unsubscribeContinue();
    if (!bought) {
        SessionController::I()->ntf_tovik_die();
        return;
    }
    if (TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR) DarorController::I()->reset();
    revive();
}

void Tovik::revive() {
    request_revive();
    World::I()->enableCameraMovingForward();
    SphereCollisionController::I()->enableCollisionDetection();
    MenuLogicController::I()->enable_pause_button();
}

void Tovik::request_revive() {
    FishInteractive::I()->enable_move();
    request_set_visible(true);
    request_swim();
    request_blink_for_a_while(kBlinkAfter);
    deathDance = DDT_NONE;
    World::I()->setCameraLookAtTarget(kAliveLookAt);
    ObstacleController::I()->hack_tell_pelinora_to_go_away();
    body->setColor(eng::Colour3());
}

bool Tovik::ntf_pelinora_cannoo_attack() {
    if (moveState == MS_DIVE || moveState == MS_DIVE_END) return false;
    if (!ObstacleController::I()->IsCollisionWithKillingObstaclesEnabled()) return false;
    if (gotRocket()) return false;
    if (useShield()) return false;
    SoundDef::I()->ntf_death_collision_pelinora_net();
    deathSessionBegin(DDT_PELINORA_NET);
    TovikController::I()->setStateOfDeath(TovikController::COD_NET);
    return true;
}

// --- Timed special states ---

namespace {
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
    if (t < SC::SC_BOOST || t > SC::SC_DESTRUCTIVE) return nullptr;
    return &kSpecialCases[t];
}

bool isHeadstart(SC::type t) { return t == SC::SC_HEADSTART || t == SC::SC_HEADSTART_MEGA; }

void playIfAny(void (SoundDef::*sound)()) {
    if (sound) (SoundDef::I()->*sound)();
}
} // namespace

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
    removeIfExist(t);
    request_stop_blink();
    const SpecialCaseRow* row = specialCaseRow(t);
    if (!row) {
        UtilityController::I()->writeWarning("Tovik::", "specialCaseBegin", "SPECIAL CASE WAS NOT RECOGNICED");
        return;
    }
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
    specialCases.push_back(new OverlayActive{t, specialLife, overlay});
}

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
        createOverlay(TovikOverlayBase::OVERLAY_ENDS);
        break;
    case SC::SC_DESTRUCTIVE: sphereOffsetY = 0.f; break;
    default: break;
    }
    if (row->blinksAtEnd) request_blink_for_a_while(kBlinkAfter);
    playIfAny(row->endSound);
}

void Tovik::updateSpecialCase() {
    for (auto it = specialCases.begin(); it != specialCases.end(); ++it) {
        OverlayActive* o = *it;
        if (isHeadstart(o->type)) {
            updateHeadstart();
            // Later states wait while a head start runs.
            if (static_cast<float>(Miles::I()->getMiles()) - headstartStartMetres > headstartDistance)
                endSpecialCase(it);
            return;
        }
        if (o->life-- < 0) {
            endSpecialCase(it);
            return;
        }
    }
}

void Tovik::endSpecialCase(std::list<OverlayActive*>::iterator record) {
    OverlayActive* o = *record;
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
    if (found) updateSpecialCase();
}

void Tovik::updateHeadstart() {
    updateZoomAndScaleWhenHeadstart((static_cast<float>(Miles::I()->getMiles()) - headstartStartMetres) *
                                    headstartInvDistance);
}

void Tovik::updateZoomAndScaleWhenHeadstart(float progress) {
    const float p = std::min(1.f, std::max(0.f, progress));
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

bool Tovik::useShield() {
    for (OverlayActive* o : specialCases)
        if (o->type == SC::SC_SHIELD) {
            o->life = -1;
            return true;
        }
    return false;
}

void Tovik::endAllPowerups() {
    for (OverlayActive* o : specialCases) o->life = -1;
}
