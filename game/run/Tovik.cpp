#include "game/run/Tovik.h"

#include <cmath>

#include "game/core/GlobalEventController.h"
#include "game/core/Globals.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/AnimationController.h"
#include "game/level/ObstacleController.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TovikEyes.h"
#include "game/missions/InfoCollector.h"
#include "game/run/Accelerometer.h"
#include "game/run/CameraZoomController.h"
#include "game/run/EntityController.h"
#include "game/run/FishInteractive.h"
#include "game/run/PowerupController.h"
#include "game/run/SpeedController.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikOverlayController.h"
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
}

void Tovik::update() {
    updatePos(0.1f);
    updateZoomWhenJumpDive();
    updateBlink();
    updateSpecialCase();
    updateDeathSession(deathDance);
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
    const float k = rate * SpeedController::I()->getCurrentSpeedForce();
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
    setScale(baseScale * s);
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
