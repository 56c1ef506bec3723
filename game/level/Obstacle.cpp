/*
 * Holds what obstacles have in common: the warning icon that follows them, the judging of jumps
 * and dives, and helpers for sprites and collision circles. initGeneralStuff() must run before the
 * rest is of use, since it sets the type, the icon and whether passes are tracked. A pass is
 * judged at two moments: its begin is noted only with the fish behind and close, and its end
 * counts only if the fish has got past by then.
 */
#include "game/level/Obstacle.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/level/AnimationController.h"
#include "game/level/ObstaclesWarning.h"
#include "game/level/ObstaclesWarnings.h"
#include "game/missions/InfoCollector.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Sprite.h"

namespace {
using OT = OBSTACLES_TYPES;

// The killing kinds a fish can jump over or dive under: rocks, cliffs, logs and piranhas.
bool isPassTracked(OT::OBSTACLES_TYPE t) {
    // The range test relies on the enum's order, so a kind inserted between these two would be
    // tracked as well.
    return (t >= OT::OBSTACLES_ROCK && t <= OT::OBSTACLES_LOG_BIG_BURNING) || t == OT::OBSTACLES_PIRANHIA;
}
} // namespace

Obstacle::~Obstacle() { delete warning; }

void Obstacle::initGeneralStuff(OT::OBSTACLES_TYPE t) {
    createWarning(t);
    type = t;
    passState = isPassTracked(t) ? PASS_IDLE : PASS_NOT_TRACKED;
}

void Obstacle::createWarning(OT::OBSTACLES_TYPE t) {
    ObstaclesWarning::TYPE icon;
    switch (t) {
    case OT::OBSTACLES_ROCK:
    case OT::OBSTACLES_CLIFF:
    case OT::OBSTACLES_LOG_SMALL:
    case OT::OBSTACLES_LOG_SMALL_BURNING:
    case OT::OBSTACLES_PIRANHIA: icon = ObstaclesWarning::TYPE_1; break;
    case OT::OBSTACLES_LOG_BIG:
    case OT::OBSTACLES_LOG_BIG_BURNING: icon = ObstaclesWarning::TYPE_2; break;
    default: return;
    }
    // Kinds without an icon have returned by now, so an earlier warning is replaced only when a
    // new one follows.
    delete warning;
    warning = ObstaclesWarnings::I()->createWarning(icon);
}

void Obstacle::updateBase() {
    if (!warning) return;
    const eng::Point p = getPos();
    warning->setPos(p);
    if (warning->hasScaredTovik()) return;
    TovikController* fish = TovikController::I();
    // A refusal from the fish leaves the warning unspent, and it is offered again on the next
    // update.
    if (fish->isInFrontOfTovik(p) && fish->ntf_warning_in_front()) warning->ntf_tovikGotScared();
}

void Obstacle::passBegins(PASS_STATE pass) {
    if (passState == PASS_IDLE && isTovikBehindObstacle() && isTovikCloseToObstacle()) passState = pass;
}

bool Obstacle::passEnds(PASS_STATE pass) {
    // An end of the other kind leaves a running pass alone.
    if (passState != pass) return false;
    // Going back to idle comes before the verdict, so a jump that falls short can be followed by
    // another try.
    passState = PASS_IDLE;
    return !isTovikBehindObstacle();
}

void Obstacle::ntf_tovik_jump_end() {
    if (passEnds(PASS_JUMPING)) InfoCollector::I()->ntf_tovik_jump_over_obstacle();
}

void Obstacle::ntf_tovik_dive_end() {
    if (passEnds(PASS_DIVING)) InfoCollector::I()->ntf_tovik_dive_under_obstacle();
}

bool Obstacle::isTovikBehindObstacle() { return getPos().y > TovikController::I()->getTovikPos().y; }

bool Obstacle::isTovikCloseToObstacle() {
    // With getScreenWH() at 640, a fish 319 to the side is close and one at 320 is not.
    return std::fabs(getPos().x - TovikController::I()->getTovikPos().x) < 0.5f * Globals::I()->getScreenWH();
}

bool Obstacle::isBelowView(eng::Point p) {
    const float bottom = -0.5f * Globals::I()->getScreenHeight();
    return p.y < World::I()->convertScreenPosToWorldpos(eng::Point(0.f, bottom)).y;
}

void Obstacle::runAnimationForever(eng::Sprite* sprite, ANIMATIONS::ANITYPE n) {
    if (!sprite) return;
    sprite->stopActions();
    eng::PlayFrames* play = eng::PlayFrames::create(AnimationController::I()->getAnimation(n));
    // Without a playable animation the sprite stays stopped.
    if (play) sprite->startAction(eng::Loop::create(play));
}

Sphere* Obstacle::addFixedSphere(Sphere::WATER_TYPE layer, eng::Point offset, float radius, OT::OBSTACLES_TYPE owner) {
    // The anchor starts at the origin; whoever gets the sphere has to move it along with the
    // obstacle.
    Sphere* sphere = new Sphere(Sphere::TYPE_FIXED, eng::Point(0, 0), offset, radius);
    sphere->setWaterType(layer);
    sphere->setOwnerObjectType(owner);
    SphereCollisionController::I()->add(sphere);
    return sphere;
}

void Obstacle::removeSprite(eng::Sprite*& sprite) {
    if (!sprite) return;
    sprite->removeFromParentAndCleanup(true);
    // Gives up the caller's own reference, which must have been taken earlier and keeps the sprite
    // valid through the removal above.
    sprite->release();
    sprite = nullptr;
}

void Obstacle::removeSphere(Sphere*& sphere) {
    if (!sphere) return;
    SphereCollisionController::I()->remove(sphere);
    sphere = nullptr;
}
