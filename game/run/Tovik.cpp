/*
 * Builds and tears down the player character, drives its per-frame update and plays its body
 * animations. The root sprite carries the position, with the body and two anchors as its children.
 * runAnimation() starts an animation on the body; when a one-shot ends, a relay calls
 * callback_ani_done(), which picks the next movement state or ends the extra animation. The
 * constructor registers the fish with several shared controllers, and the destructor has to undo
 * those registrations before the objects behind them go.
 */
#include "game/run/Tovik.h"

#include "game/core/GlobalEventController.h"
#include "game/core/Globals.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/UtilityController.h"
#include "game/level/AnimationController.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TovikEyes.h"
#include "game/run/Accelerometer.h"
#include "game/run/FishInteractive.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikOverlayController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "runtime/engine/CallMember.h"
#include "runtime/engine/Chain.h"
#include "runtime/engine/EndGridEffect.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Reveal.h"
#include "runtime/engine/Sprite.h"

class Tovik::AniEndRelay : public eng::Ref {
public:
    explicit AniEndRelay(Tovik* fish) : fish(fish) {}
    void done() {
        // The destructor clears fish, so a relay that outlives the fish does nothing.
        if (fish) fish->callback_ani_done();
    }
    Tovik* fish;
};

namespace {
const float kSphereTiles = 0.65f;
const OBSTACLES_TYPES::OBSTACLES_TYPE kFishOwnerType = static_cast<OBSTACLES_TYPES::OBSTACLES_TYPE>(1);

// Relies on the order of ANITYPE: whatever lies between the two ends of a range counts as
// one-shot, so an entry inserted there plays once and reports its end instead of looping.
bool isOneShot(ANIMATIONS::ANITYPE a) {
    return (a >= ANIMATIONS::ANI_TOVIK_DIVE && a <= ANIMATIONS::ANI_TOVIK_JUMP_END) ||
           (a >= ANIMATIONS::ANI_TOVIK_SIDESTEP_LEFT && a <= ANIMATIONS::ANI_TOVIK_LOOK_BACK_SPITEFULL);
}
} // namespace

Tovik::Tovik() : aniEnd(new AniEndRelay(this)) {
    TextureSheet_tovik* sheet = TextureSheet_tovik::I();
    root = sheet->createSprite(TextureSheet_tovik::kEmptyFrame, 0);
    destructiveAnchor = sheet->createSpriteDontAddToSheet(TextureSheet_tovik::kEmptyFrame);
    body = sheet->createSpriteDontAddToSheet(TextureSheet_tovik::kEmptyFrame);
    overlayAnchor = sheet->createSpriteDontAddToSheet(TextureSheet_tovik::kEmptyFrame);
    if (!root || !destructiveAnchor || !body || !overlayAnchor) {
        // Without the sheet the fish still works, showing nothing.
        UtilityController::I()->writeWarning("Tovik::", "Tovik", "the character sheet is not loaded");
        // Only the missing sprites are replaced, so the code below can use all four without null
        // checks.
        auto loose = [](eng::Sprite*& s) {
            if (!s) s = eng::Sprite::createWithTexture(nullptr, eng::Rect(0, 0, 1, 1));
        };
        loose(root);
        loose(destructiveAnchor);
        loose(body);
        loose(overlayAnchor);
    }
    // The fish's own reference, given back in the destructor. It keeps root valid there after its
    // removal from the parent.
    root->retain();
    root->addChild(destructiveAnchor, 0);
    root->addChild(body, 1);
    root->addChild(overlayAnchor, 2);
    root->setPosition(FishInteractive::I()->getPos());
    setScale(1.f);

    eyes = new TovikEyes(body);

    // The radius follows the tile size: a tile of 100 gives 65. The surface layer set next
    // replaces the default WT_UNDER, so the fish starts out touching surface circles, both kinds
    // that span the surface, and WT_ALL.
    sphere = new Sphere(Sphere::TYPE_MOVABLE, eng::Point(), eng::Point(), kSphereTiles * Globals::I()->getTileSize());
    sphere->setWaterType(Sphere::WT_SURFACE);
    sphere->setOwnerObjectType(kFishOwnerType);
    // Set as the single circle and not passed to add(), because add() would hand ownership to the
    // controller and the destructor here deletes it.
    SphereCollisionController::I()->setSingleCollisionSphere(sphere);

    request_swim();

    zoomAngle = kThreePiStored;
    FishInteractive::I()->enable_move();
    SphereCollisionController::I()->enableCollisionDetection();
    netAngle = kPi;

    // Read after setScale(1.f), so it records the scale which that call left on the root.
    baseScale = root->getScale();
    currentScale = baseScale;

    Accelerometer::I()->enable();
    body->setColor(eng::Colour3());

    // Needs the matching removal in the destructor, or the event would call a deleted fish.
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
    // Must come before the release: an end callback still pending may hold the relay longer than
    // the fish lives.
    aniEnd->fish = nullptr;
    aniEnd->release();
    // Done before the delete so the controller keeps no dangling pointer, and only if the circle
    // is still this fish's, so that one registered by another fish stays in place.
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

// The collision steps are not part of this: update_beforeCollision() and update_afterCollision()
// are separate calls around the sphere pass.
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

void Tovik::runAnimation(ANIMATIONS::ANITYPE a) {
    // Set before anything plays, because callback_ani_done() judges by this value which animation
    // ended. Stopping the old actions next keeps a replaced one-shot from reporting its end under
    // the new name.
    currentAnimation = a;
    body->stopActions();
    eng::Animation* animation = AnimationController::I()->getAnimation(a);
    TovikOverlayController::I()->ntf_ani_begin_on_parent(a);
    eng::PlayFrames* play = eng::PlayFrames::create(animation);
    // Without a play action the body stays stopped and no end callback will come, though
    // currentAnimation already names the new animation.
    if (!play) return;
    if (isOneShot(a))
        body->startAction(eng::Chain::create({eng::Reveal::create(), play,
                                              eng::CallMember::create(aniEnd, &AniEndRelay::done),
                                              eng::EndGridEffect::create()}));
    else
        body->startAction(eng::Loop::create(play));
}

// Steps a move through its stages: when ANI_TOVIK_DIVE ends it requests the dive's end, and when
// ANI_TOVIK_DIVE_END ends it requests swimming. Looping animations never get here, since
// runAnimation() adds the callback only to one-shots.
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
eng::Point Tovik::getPos() const { return root->getPosition(); }

// Flying is judged by the running special states, not by moveState, so a jump does not count.
bool Tovik::isTovikFlying() const {
    for (const OverlayActive* o : specialCases)
        if (o->type == TOVIK_SPECIAL_CASES::SC_ROCKET || o->type == TOVIK_SPECIAL_CASES::SC_HEADSTART ||
            o->type == TOVIK_SPECIAL_CASES::SC_HEADSTART_MEGA)
            return true;
    return false;
}
