/*
 * Shows a turning ring with an icon and starts the matching power-up when the fish touches it. The
 * type picks a row of the table, which supplies the icon, the special case to begin and the pickup
 * to report. Before the collision pass the sphere is set to the holder's position; after it, a hit
 * by the player starts the power-up and marks the ring as collected, which lets readyToDie() end
 * it.
 */
#include "game/level/Obstacle_powerup.h"

#include "game/core/Globals.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/missions/InfoCollector.h"
#include "game/run/TovikController.h"
#include "runtime/engine/Sprite.h"

namespace {
using OT = OBSTACLES_TYPES;
using SC = TOVIK_SPECIAL_CASES;
using Sheets = TextureSheet_obstacles;

const int kRingFrame = 1;
const int kDefaultIconFrame = 3;
const float kRingTurn = -4.4f; // degrees a frame
} // namespace

// Rows are found by the type's distance from the first power-up type, so their order must follow
// the enum: type 38 gives index 2, the magnet with icon frame 2.
struct Obstacle_powerup::Kind {
    int iconFrame;
    SC::type special;
    void (InfoCollector::*report)();
};

namespace {
// From type 36 on.
const Obstacle_powerup::Kind kKinds[] = {
    {3, SC::SC_ROCKET, &InfoCollector::ntf_powerup_pickup_rocket},
    {4, SC::SC_SHIELD, &InfoCollector::ntf_powerup_pickup_shield},
    {2, SC::SC_MAGNET, &InfoCollector::ntf_powerup_pickup_magnet},
    {6, SC::SC_SUPERSTAR, &InfoCollector::ntf_powerup_pickup_superstar},
    {5, SC::SC_SHRINK, &InfoCollector::ntf_powerup_pickup_shrink},
    {0, SC::SC_DESTRUCTIVE, &InfoCollector::ntf_powerup_pickup_destructive},
};
} // namespace

Obstacle_powerup::Obstacle_powerup(OT::OBSTACLES_TYPE type) {
    Sheets* sheets = Sheets::I();
    holder = sheets->createSprite(Sheets::SHEET_SURFACE, Sheets::kEmptyFrame, 4);
    if (type >= OT::OBSTACLES_POWERUP_ROCKET && type <= OT::OBSTACLES_POWERUP_DESTRUCTIVE)
        kind = &kKinds[type - OT::OBSTACLES_POWERUP_ROCKET];
    if (type == OT::OBSTACLES_POWERUP_SUPERSTAR) {
        particles = ParticleController2::I()->create(ParticleController2::PST_SUPERSTAR_OVERLAY, eng::Point(0, 0),
                                                     nullptr, 1);
        particles->retain_();
    }
    // Ring and icon come from the holder's sheet: both are there exactly when the holder is.
    if (holder) {
        // This reference keeps the holder usable through the plain pointer until onDestroy() gives
        // it up.
        holder->retain();
        ring = sheets->createSpriteDontAddToSheet(Sheets::SHEET_SURFACE, kRingFrame);
        icon = sheets->createSpriteDontAddToSheet(Sheets::SHEET_SURFACE, kind ? kind->iconFrame : kDefaultIconFrame);
        holder->addChild(ring, 0);
        holder->addChild(icon, 1);
    }
    sphere = addFixedSphere(Sphere::WT_SURFACE, eng::Point(0, 0), Globals::I()->getTileSize(), type);
    ringRotation = 0.f;
    OnlyOneInstanceController::I()->ntf_powerup_created();
    layer = Sphere::WT_SURFACE;
}

void Obstacle_powerup::update() {
    // A full turn takes about 82 updates (360 / 4.4).
    ringRotation += kRingTurn;
    if (ring) ring->setRotation(ringRotation);
    if (particles) particles->setPosition(getPos());
}

void Obstacle_powerup::update_beforeCollision() {
    update();
    if (!collected) sphere->setAnchorPos(getPos());
}

// Hits by other objects are ignored. A type without a row still shows the pickup effect and is
// used up, but reports and starts nothing.
void Obstacle_powerup::update_afterCollision() {
    if (!sphere->getCollision() || sphere->getCollisionObjectType() != OT::OBSTACLES_PLAYER) return;
    ParticleController2::I()->create(ParticleController2::PST_POWERUP_PICKUP, getPos(), nullptr, 1);
    if (kind) {
        (InfoCollector::I()->*kind->report)();
        TovikController::I()->requst_specialcase_begin(kind->special);
    }
    collected = 1;
}

bool Obstacle_powerup::readyToDie() { return collected == 1 || isBelowView(getPos()); }

eng::Point Obstacle_powerup::getPos() { return holder ? holder->getPosition() : eng::Point(); }

void Obstacle_powerup::setPos(eng::Point p) {
    if (holder) holder->setPosition(p);
}

void Obstacle_powerup::enableCollidable() { sphere->setWaterType(layer); }

// Stops only what the engine runs on the ring; the turning comes from update() and goes on for as
// long as that is called.
void Obstacle_powerup::pauseAnimations() {
    if (ring) ring->pauseSchedulerAndActions();
}

void Obstacle_powerup::resumeAnimations() {
    if (ring) ring->resumeSchedulerAndActions();
}

// Ring and icon are the holder's children and hold no reference of their own here, so their
// pointers are dropped with it. The deleted notice pairs with the created notice in the
// constructor, and one without the other would leave the controller misinformed.
void Obstacle_powerup::onDestroy() {
    removeSprite(holder);
    ring = icon = nullptr;
    removeSphere(sphere);
    OnlyOneInstanceController::I()->ntf_powerup_deleted();
    ParticleSys::stopAndRelease(particles);
}
