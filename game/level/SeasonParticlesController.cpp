#include "game/level/SeasonParticlesController.h"

#include "game/level/SeasonController.h"

namespace {

// The base names in summer, autumn and winter.
struct SeasonNames {
    const char* summer;
    const char* autumn;
    const char* winter;
};
const SeasonNames kRunning = {"particle_grass", "particle_grass_fall", "particle_snow"};
const SeasonNames kRock = {"particle_collide_stone", "particle_collide_stone", "particle_ice"};
const SeasonNames kLog = {"particle_collide_wood", "particle_collide_wood", "particle_collide_wood"};
const SeasonNames kBridge = {"particle_collide_wood", "particle_collide_stone", "particle_ice"};

std::string fileName(const SeasonParticlesController* c, const SeasonNames& names, bool hd) {
    const char* base = c->isWinter() ? names.winter : c->isAutomn() ? names.autumn : names.summer;
    return std::string(base) + (hd ? "_HD" : "") + ".png";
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
