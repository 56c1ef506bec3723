/*
 * Runs a boost patch from spawn to removal: the constructor hangs one circle spanning all water
 * layers on a looping sprite, and the phase after the collision pass looks for the player in it.
 * The first touch starts the boost and gives up the circle. A null circle thus marks the patch as
 * taken, and the later phases pass over it while the sprite remains.
 */
#include "game/level/Obstacle_boost.h"

#include "game/core/Globals.h"
#include "game/level/ParticleController2.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/run/BoostController.h"
#include "game/run/TovikController.h"
#include "runtime/engine/Sprite.h"

namespace {
const int kFrame = 7;
const int kZ = 100;
const float kRadiusTiles = 1.4f;
} // namespace

Obstacle_boost::Obstacle_boost(OBSTACLES_TYPES::OBSTACLES_TYPE type) {
    sprite = TextureSheet_obstacles::I()->createSprite(TextureSheet_obstacles::SHEET_UNDER, kFrame, kZ);
    if (sprite) sprite->retain();
    runAnimation(ANIMATIONS::ANI_BOOST);
    sphere = addFixedSphere(Sphere::WT_ALL, eng::Point(0, 0), kRadiusTiles * Globals::I()->getTileSize(), type);
    layer = Sphere::WT_ALL;
}

// The circle has to follow the sprite before collisions are tested, or the pass would test last
// frame's place.
void Obstacle_boost::update_beforeCollision() {
    if (sphere) sphere->setAnchorPos(getPos());
}

// Only a touch by the player counts; other objects may overlap the patch without using it up.
void Obstacle_boost::update_afterCollision() {
    if (!sphere || !sphere->getCollision() || sphere->getCollisionObjectType() != OBSTACLES_TYPES::OBSTACLES_PLAYER)
        return;
    BoostController::I()->request_createBoost(Boost::BOOST_TIMED);
    TovikController::I()->requst_specialcase_begin(TOVIK_SPECIAL_CASES::SC_BOOST);
    runAnimation(ANIMATIONS::ANI_BOOST_TAKEN);
    ParticleController2::I()->create(ParticleController2::PST_BOOST_AREA, getPos(), nullptr, 1);
    // Forgotten, so the fish staying in the patch takes nothing more.
    removeSphere(sphere);
}

void Obstacle_boost::runAnimation(ANIMATIONS::ANITYPE n) {
    if (animation == n) return;
    animation = n;
    runAnimationForever(sprite, n);
}

eng::Point Obstacle_boost::getPos() { return sprite ? sprite->getPosition() : eng::Point(); }

void Obstacle_boost::setPos(eng::Point p) {
    if (sprite) sprite->setPosition(p);
}

void Obstacle_boost::enableCollidable() {
    if (sphere) sphere->setWaterType(layer);
}

void Obstacle_boost::onDestroy() {
    removeSprite(sprite);
    removeSphere(sphere);
}
