/*
 * Picks particle textures by season and runs the weather over the active layer. A name getter
 * chooses a row of base names, and fileName() picks the season's column and adds the ending. For
 * the weather, ntf_load_season() stops the system of the other season before it starts its own,
 * and each running system is held by a retained pointer until its stop.
 */
#include "game/level/SeasonParticlesController.h"

#include "game/core/Globals.h"
#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/xmas/XmasController.h"
#include "runtime/engine/Layer.h"

namespace {

// The base names in summer, autumn and winter.
struct SeasonNames {
    const char* summer;
    const char* autumn;
    const char* winter;
};
const SeasonNames kRunning = {"particle_grass", "particle_grass_fall", "particle_snow"};
const SeasonNames kRock = {"particle_collide_stone", "particle_collide_stone", "particle_ice"};
// Wood in each season, so the season test changes nothing for logs.
const SeasonNames kLog = {"particle_collide_wood", "particle_collide_wood", "particle_collide_wood"};
const SeasonNames kBridge = {"particle_collide_wood", "particle_collide_stone", "particle_ice"};

std::string fileName(const SeasonParticlesController* c, const SeasonNames& names, bool hd) {
    // In winter with hd, the rock names give "particle_ice" + "_HD" + ".png" =
    // "particle_ice_HD.png".
    const char* base = c->isWinter() ? names.winter : c->isAutomn() ? names.autumn : names.summer;
    return std::string(base) + (hd ? "_HD" : "") + ".png";
}

const int kWeatherZ = 11;

// Above the screen's top, from the middle; the snow starts higher up.
void start(ParticleSys*& system, ParticleController2::PARTICLESYS_TYPE type, float heights) {
    // A repeated load of the same season lands here; without the test a second system would
    // overwrite the only pointer kept to the first.
    if (system) return;
    Globals* g = Globals::I();
    // A value of 1 is the top edge and 1.5 is half a screen above it: with a screen height of 800,
    // 800 and 1200.
    const eng::Point at(0.5f * g->getScreenWidth(), heights * g->getScreenHeight());
    system = ParticleController2::I()->create(type, at, g->getActiveLayer(), kWeatherZ);
    system->retain_();
}

} // namespace

bool SeasonParticlesController::isSummer() const { return SeasonController::I()->getSeason_cur() == SEASONS::SUMMER; }
bool SeasonParticlesController::isAutomn() const { return SeasonController::I()->getSeason_cur() == SEASONS::AUTOMN; }
bool SeasonParticlesController::isWinter() const { return SeasonController::I()->getSeason_cur() == SEASONS::WINTER; }

std::string SeasonParticlesController::getParticlefileName_pelinora_running(bool hd) const {
    return fileName(this, kRunning, hd);
}
std::string SeasonParticlesController::getParticlefileName_collide_rock(bool hd) const {
    return fileName(this, kRock, hd);
}
std::string SeasonParticlesController::getParticlefileName_collide_log(bool hd) const {
    return fileName(this, kLog, hd);
}
std::string SeasonParticlesController::getParticlefileName_collide_bridge(bool hd) const {
    return fileName(this, kBridge, hd);
}

void SeasonParticlesController::ntf_load_season(SEASONS::SEASON) {
    // The challenge is tested first and snows even though getSeason_cur() answers summer.
    if (XmasController::I()->isActive() || isWinter()) {
        stop_particles_automn();
        start_particles_winter();
    } else if (isAutomn()) {
        stop_particles_winter();
        start_particles_automn();
    } else {
        // Summer has no weather, so whatever still runs is stopped.
        removeAll();
    }
}

void SeasonParticlesController::start_particles_automn() {
    start(autumnSystem, ParticleController2::PST_SEASON_AUTUMN, 1.f);
}
void SeasonParticlesController::start_particles_winter() {
    start(winterSystem, ParticleController2::PST_SEASON_WINTER, 1.5f);
}
void SeasonParticlesController::stop_particles_automn() { ParticleSys::stopAndRelease(autumnSystem); }
void SeasonParticlesController::stop_particles_winter() { ParticleSys::stopAndRelease(winterSystem); }

void SeasonParticlesController::removeAll() {
    stop_particles_automn();
    stop_particles_winter();
}
