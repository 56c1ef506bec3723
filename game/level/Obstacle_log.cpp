/*
 * Builds the four kinds of log from one table row each, which sets the animation, the flames and
 * what a smash yields. Each frame the log moves first, then the base class and the smoke take over
 * the new position. A smash reads the row again for its effects and points and marks the log
 * destroyed, while the smoke is let go only in onDestroy.
 */
#include "game/level/Obstacle_log.h"

#include "game/core/Globals.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/Fire.h"
#include "game/level/ParticleSys.h"

namespace {
using OT = OBSTACLES_TYPES;

// Screen heights a log drifts each frame, whatever the frame rate.
const float kDrift = 0.00025f;

bool isBurning(OT::OBSTACLES_TYPE t) { return t == OT::OBSTACLES_LOG_SMALL_BURNING || t == OT::OBSTACLES_LOG_BIG_BURNING; }
bool isSmall(OT::OBSTACLES_TYPE t) { return t == OT::OBSTACLES_LOG_SMALL || t == OT::OBSTACLES_LOG_SMALL_BURNING; }

struct LogRow {
    ANIMATIONS::ANITYPE animation;
    // How many flames ring the centre of which frame, and how far across they reach at most.
    int flames;
    int flamesFrame;
    float flamesMaxRadiusX;
    // What smashing it makes.
    int debris;
    int fireBursts;
    int popUp;
};
// By type from the small log on; any other type gets the last row.
const LogRow kLogs[] = {{ANIMATIONS::ANI_LOG_SHORT, 0, 0, 0, 3, 0, 50},
                        {ANIMATIONS::ANI_LOG_SHORT, 3, 66, 30, 3, 1, 100},
                        {ANIMATIONS::ANI_LOG_LONG, 0, 0, 0, 6, 0, 100},
                        {ANIMATIONS::ANI_LOG_LONG, 11, 22, 75, 6, 3, 150},
                        {ANIMATIONS::ANI_NONE, 0, 0, 0, 1, 0, 0}};

bool isLog(OT::OBSTACLES_TYPE t) { return t >= OT::OBSTACLES_LOG_SMALL && t <= OT::OBSTACLES_LOG_BIG_BURNING; }

// The index is the distance from the small log, so the rows must keep the order of the enum
// values; 4 is the fallback row.
const LogRow& rowOf(OT::OBSTACLES_TYPE t) { return kLogs[isLog(t) ? t - OT::OBSTACLES_LOG_SMALL : 4]; }

eng::Point centreOf(int frame) {
    const eng::Size s = TextureSheet_obstacles::I()->getRect(frame).size;
    return eng::Point(s.width / 2, s.height / 2);
}
} // namespace

Obstacle_log::Obstacle_log(OT::OBSTACLES_TYPE type)
    : ObstacleBody("Obstacle_log", type, TextureSheet_obstacles::SHEET_SURFACE, TextureSheet_obstacles::kEmptyFrame,
                   4) {
    const LogRow& row = rowOf(type);
    // An unknown type still becomes an object: it has no animation and no flames, but gets the
    // same five circles as a big log.
    if (!isLog(type))
        UtilityController::I()->writeWarning("Obstacle_log", "Obstacle_log", " TYPE (LOG) NOT FOUND");
    else
        runAnimation(row.animation);
    if (row.flames > 0) {
        Fire::I()->setOnFire(sprite, centreOf(row.flamesFrame), row.flames, 5, row.flamesMaxRadiusX, 5, 20, 0, 30);
        createParticles(!isSmall(type));
        SoundDef::I()->ntf_log_fire_spawn();
    }
    createSpheres(type);
}

// The big log's five circles sit at -2, -1, 0, 1 and 2 tiles from its centre; with a radius of one
// tile they overlap.
void Obstacle_log::createSpheres(OT::OBSTACLES_TYPE type) {
    const float tile = Globals::I()->getTileSize();
    const int count = isSmall(type) ? 2 : 5;
    const float spacing = (isSmall(type) ? 1.2f : 1.f) * tile;
    // A burning log also reaches into the layer above the surface, so jumping over it is no way
    // out.
    const Sphere::WATER_TYPE layer = isBurning(type) ? Sphere::WT_SURFACE_ABOVE : Sphere::WT_SURFACE;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count) / 2.f) * spacing + 0.5f * tile;
        addCircle(eng::Point(x, 0), tile, layer);
    }
}

void Obstacle_log::createParticles(bool big) {
    if (smoke) return;
    smoke = ParticleController2::I()->create(big ? ParticleController2::PST_SMOKE_BIG : ParticleController2::PST_SMOKE_SMALL,
                                             eng::Point(0, 0), nullptr, 1);
    // This reference keeps the smoke valid while the log moves it every frame; destroyParticles
    // gives it back.
    smoke->retain_();
}

void Obstacle_log::update_beforeCollision() {
    // The move comes first so that the circles and the smoke get this frame's position. On a
    // screen 1000 high it is 0.25 units a frame.
    setPos(getPos() - eng::Point(0, kDrift * Globals::I()->getScreenHeight()));
    ObstacleBody::update_beforeCollision();
    updateParticleSys();
}

void Obstacle_log::updateParticleSys() {
    if (smoke) smoke->setPosition(getPos());
}

// Stopping must precede the release, after which the pointer may no longer be used. Clearing it
// makes a second call do nothing and lets createParticles start anew.
void Obstacle_log::destroyParticles() {
    if (!smoke) return;
    smoke->request_stop();
    smoke->release_();
    smoke = nullptr;
}

void Obstacle_log::onDestroy() {
    ObstacleBody::onDestroy();
    destroyParticles();
}

void Obstacle_log::destroyByTovik() {
    reportSmash();
    const LogRow& smash = rowOf(getOwnerType());
    const bool slow = SlowDevicePerformanceCtrl::I()->isFpsLow();
    // A slow device gets a single debris effect and no fire bursts, whatever the row says; sounds
    // and points stay the same.
    spawnDebris(ParticleController2::PST_DESTROY_LOG, slow ? 1 : smash.debris);
    spawnDebris(ParticleController2::PST_FIRE, slow ? 0 : smash.fireBursts);
    destroyed = true;
    shakeWorld();
    SoundDef::I()->ntf_death_collision_hard_surface_above();
    if (isBurning(getOwnerType())) SoundDef::I()->ntf_death_collision_fire();
    popUp(smash.popUp);
}
