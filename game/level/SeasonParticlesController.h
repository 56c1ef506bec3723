#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/level/SeasonController.h"

class ParticleSys;

// The season-dependent texture names of some particle effects, and the season's weather: autumn
// leaves, winter snow.
class SeasonParticlesController : public Singleton<SeasonParticlesController> {
public:
    bool isSummer() const;
    bool isAutomn() const;
    bool isWinter() const;

    // Each name ends in "_HD.png" with HD, in ".png" without.
    std::string getParticlefileName_pelinora_running(bool hd) const;
    std::string getParticlefileName_collide_rock(bool hd) const;
    std::string getParticlefileName_collide_log(bool hd) const;
    std::string getParticlefileName_collide_bridge(bool hd) const;

    // The weather of the current season, whatever the argument; the advent challenge snows.
    void ntf_load_season(SEASONS::SEASON);
    // Each start keeps one system at most.
    void start_particles_automn();
    void start_particles_winter();
    void stop_particles_automn();
    void stop_particles_winter();
    void ntf_gamePaused() { removeAll(); }
    void ntf_resumeGame() { ntf_load_season(SeasonController::I()->getSeason_cur()); }
    void removeAll();
    void update() {}

    ParticleSys* getAutomnSystem() const { return autumnSystem; }
    ParticleSys* getWinterSystem() const { return winterSystem; }

private:
    ParticleSys* autumnSystem = nullptr;
    ParticleSys* winterSystem = nullptr;
};
