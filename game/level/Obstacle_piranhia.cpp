/*
 * Drifts a group of piranhas down the river and lets them snap at the fish, with a chance that
 * grows as it comes closer. The holder sprite carries the group's position; the piranhas are built
 * on it, and the collision sphere and the particles are moved after it on each update. Being
 * knocked out only sets a flag, which readyToDie() reports in the same way as leaving the view;
 * the cleanup itself is in onDestroy().
 */
#include "game/level/Obstacle_piranhia.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/level/Piranhia.h"
#include "game/level/SpriteEffectController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/ViewEdge.h"
#include "game/missions/InfoCollector.h"
#include "game/run/EntityController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/Random.h"

namespace {
const double kFar = 200.0;
const double kNear = 100.0;
const double kFarChance = 0.01;
const double kNearChance = 0.8;

void spawnAt(ENTITY_TYPES::types type, const eng::Point& p) {
    EntityController::I()->request_spawnEntity(type, 0, "", p.x, p.y, 0.f, 0.f, 0.f);
}
} // namespace

Obstacle_piranhia::Obstacle_piranhia(OBSTACLES_TYPES::OBSTACLES_TYPE type) {
    const float tile = Globals::I()->getTileSize();
    sphere = new Sphere(Sphere::TYPE_FIXED, eng::Point(), eng::Point(), tile);
    sphere->setWaterType(Sphere::WT_SURFACE_UNDER);
    sphere->setOwnerObjectType(type);
    sphere->setOwnerObstacle(this);
    SphereCollisionController::I()->add(sphere);
    holder = TextureSheet_obstacles::I()->createSprite(TextureSheet_obstacles::SHEET_SURFACE,
                                                       TextureSheet_obstacles::kEmptyFrame, 0);
    piranhas.push_back(new Piranhia(eng::Point(), holder));
    // Remembered so that enableCollidable() can bring back the same layer after
    // disableCollidable() has set none.
    layer = sphere->getWaterType();
    particles = ParticleController2::I()->create(ParticleController2::PST_PIRANHA, eng::Point(), nullptr, 1);
    particles->retain_();
    SoundDef::I()->ntf_piranhia_spawn();
}

// Linear between the two distances and flat outside them, with no jump at either end. At 150 it
// gives 0.01 + 0.79 * 50 / 100 = 0.405.
double Obstacle_piranhia::attackChance(double d) {
    if (d > kFar) return kFarChance;
    if (d < kNear) return kNearChance;
    return kFarChance + (kNearChance - kFarChance) * (kFar - d) / (kFar - kNear);
}

void Obstacle_piranhia::onDestroy() {
    // The holder goes first: its removal stops the bites, which hold their piranha while they run.
    if (holder) holder->removeFromParentAndCleanup(true);
    holder = nullptr;
    for (Piranhia* p : piranhas) delete p;
    piranhas.clear();
    if (sphere) SphereCollisionController::I()->remove(sphere);
    sphere = nullptr;
    if (particles) {
        particles->request_stop();
        particles->release_();
    }
    particles = nullptr;
}

// The group moves first, so the bite check and the collision pass that follows both work with the
// new position. On a screen 1000 units high the drift is 1.5 units an update.
void Obstacle_piranhia::update_beforeCollision() {
    const eng::Point at = getPos();
    setPos(eng::Point(at.x, at.y - 0.0015f * Globals::I()->getScreenHeight()));
    for (Piranhia* p : piranhas) p->update();
    attackCheck();
    if (sphere) sphere->setAnchorPos(getPos());
    const float tile = Globals::I()->getTileSize();
    if (particles) particles->setPosition(getPos() + eng::Point(-0.1f * tile, 0.5f * tile));
}

void Obstacle_piranhia::attackCheck() {
    const eng::Point d = getPos() - TovikController::I()->getTovikPos();
    const double chance = attackChance(std::hypot(d.x, d.y));
    if (!(chance > static_cast<double>(sys::Random::next32() % 100) * 0.01)) return;
    for (Piranhia* p : piranhas)
        if (p->attack()) return;
}

eng::Point Obstacle_piranhia::getPos() { return holder ? holder->getPosition() : eng::Point(); }

void Obstacle_piranhia::setPos(eng::Point p) {
    if (holder) holder->setPosition(p);
}

bool Obstacle_piranhia::readyToDie() { return destroyed || ViewEdge::isBelowView(getPos()); }

void Obstacle_piranhia::enableCollidable() {
    if (sphere) sphere->setWaterType(layer);
}

void Obstacle_piranhia::disableCollidable() {
    if (sphere) sphere->setWaterType(Sphere::WT_NONE);
}

void Obstacle_piranhia::pauseAnimations() {
    if (holder) holder->pauseSchedulerAndActions();
    for (Piranhia* p : piranhas) p->pauseAnimations();
}

void Obstacle_piranhia::resumeAnimations() {
    if (holder) holder->resumeSchedulerAndActions();
    for (Piranhia* p : piranhas) p->resumeAnimations();
}

// The flag keeps a second hit from counting, shaking and spawning again. Nothing is freed here:
// the sprites and the sphere stay valid until onDestroy().
void Obstacle_piranhia::destroyByTovik() {
    if (destroyed) return;
    InfoCollector::I()->ntf_tovik_destroy_obstacle_using_destructive_powerup();
    const eng::Point at = getPos();
    spawnAt(ENTITY_TYPES::ET_ANIMATION, at);
    destroyed = true;
    SoundDef::I()->ntf_splash();
    World::I()->request_shake(12, 1.f);
    spawnAt(ENTITY_TYPES::ET_PIRANHIA_IS_NOCKED_OUT, at);
    SpriteEffectController::I()->spawnEffect(1, eng::Point(), 0.f, 100);
}
