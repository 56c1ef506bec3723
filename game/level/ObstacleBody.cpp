/*
 * Gives river obstacles a working body made of one sprite and any number of collision circles. The
 * sprite holds the position, and update_beforeCollision() copies it to the circles, so it has to
 * run before collisions are worked out. Switching collisions off and on only changes the circles'
 * layers, restored from a list kept in step with them. Smashing or leaving the view merely makes
 * readyToDie() true; onDestroy() then takes sprite and circles out of the world before the object
 * is deleted.
 */
#include "game/level/ObstacleBody.h"

#include "game/core/Globals.h"
#include "game/level/AnimationController.h"
#include "game/level/SpriteEffectController.h"
#include "game/missions/InfoCollector.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/World.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Sprite.h"

namespace {
const int kDebrisZ = 11;
const int kShakeFrames = 12;
const float kShakeStrength = 1.f;
const int kPointsPopUp = 1;
} // namespace

ObstacleBody::ObstacleBody(const char* className, OBSTACLES_TYPES::OBSTACLES_TYPE owner,
                           TextureSheet_obstacles::SPRITE_SHEETS sheet, int frame, int z)
    : sprite(TextureSheet_obstacles::I()->createSprite(sheet, frame, z)), ownerType(owner), name(className) {
    // Its own reference keeps the sprite valid after onDestroy() has taken it from its parent,
    // until the destructor releases it.
    if (sprite) sprite->retain();
}

ObstacleBody::~ObstacleBody() {
    if (sprite) sprite->release();
}

void ObstacleBody::onDestroy() {
    if (sprite) sprite->removeFromParentAndCleanup(true);
    for (Sphere* s : spheres) SphereCollisionController::I()->remove(s);
    // The circles belong to the collision controller, so these pointers must not be used after the
    // removal.
    spheres.clear();
    savedLayers.clear();
}

void ObstacleBody::update_beforeCollision() {
    const eng::Point p = getPos();
    // Each circle carries its own offset, so one shared anchor places them all.
    for (Sphere* s : spheres) s->setAnchorPos(p);
}

// Without a sprite the position is a default point, and setPos() has no effect.
eng::Point ObstacleBody::getPos() { return sprite ? sprite->getPosition() : eng::Point(); }

void ObstacleBody::setPos(eng::Point p) {
    if (sprite) sprite->setPosition(p);
}

bool ObstacleBody::readyToDie() { return destroyed || isBelowView(); }

bool ObstacleBody::isBelowView() {
    const float bottom = -0.5f * Globals::I()->getScreenHeight();
    return getPos().y < World::I()->convertScreenPosToWorldpos(eng::Point(0, bottom)).y;
}

void ObstacleBody::enableCollidable() {
    // Brings back the layer given to addCircle(), even if the circle's layer was changed since.
    for (size_t i = 0; i < spheres.size(); ++i) spheres[i]->setWaterType(savedLayers[i]);
}

void ObstacleBody::disableCollidable() {
    // The saved layers stay untouched, so calling this twice loses nothing.
    for (Sphere* s : spheres) s->setWaterType(Sphere::WT_NONE);
}

void ObstacleBody::pauseAnimations() {
    if (sprite) sprite->pauseSchedulerAndActions();
}

void ObstacleBody::resumeAnimations() {
    if (sprite) sprite->resumeSchedulerAndActions();
}

void ObstacleBody::runForever(eng::Sprite* s, ANIMATIONS::ANITYPE n) {
    if (!s) return;
    s->stopActions();
    // The old actions are already stopped, so a missing animation leaves the sprite still.
    if (eng::PlayFrames* play = eng::PlayFrames::create(AnimationController::I()->getAnimation(n)))
        s->startAction(eng::Loop::create(play));
}

Sphere* ObstacleBody::addCircle(eng::Point offset, float radius, Sphere::WATER_TYPE layer) {
    Sphere* s = new Sphere(Sphere::TYPE_FIXED, eng::Point(0, 0), offset, radius);
    s->setOwnerObstacle(this);
    s->setOwnerObjectType(ownerType);
    // Owner and layer are set before the controller gets to know the circle.
    s->setWaterType(layer);
    SphereCollisionController::I()->add(s);
    spheres.push_back(s);
    // Both lists must grow together, because enableCollidable() pairs them by index: circle 2 gets
    // back layer 2.
    savedLayers.push_back(layer);
    return s;
}

void ObstacleBody::reportSmash() { InfoCollector::I()->ntf_tovik_destroy_obstacle_using_destructive_powerup(); }

void ObstacleBody::popUp(int value) {
    SpriteEffectController::I()->spawnEffect(kPointsPopUp, eng::Point(0, 0), 0.f, value);
}

void ObstacleBody::shakeWorld() { World::I()->request_shake(kShakeFrames, kShakeStrength); }

void ObstacleBody::spawnDebris(ParticleController2::PARTICLESYS_TYPE type, int count) {
    // Read once, so all pieces start from the same point; a count of 0 makes none.
    const eng::Point p = getPos();
    for (int i = 0; i < count; ++i) ParticleController2::I()->create(type, p, nullptr, kDebrisZ);
}
