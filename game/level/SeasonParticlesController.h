#pragma once
#include <string>

#include "game/core/Singleton.h"

// The season-dependent texture names of some particle effects.
class SeasonParticlesController : public Singleton<SeasonParticlesController> {
public:
    // The weather stops while a menu is up and runs again with the play; it comes with the seasons.
    void ntf_gamePaused() {}
    void ntf_resumeGame() {}

    bool isSummer() const;
    bool isAutomn() const;
    bool isWinter() const;

    // Each name ends in "_HD.png" with HD, in ".png" without.
    std::string getParticlefileName_pelinora_running(bool hd) const;
    std::string getParticlefileName_collide_rock(bool hd) const;
    std::string getParticlefileName_collide_log(bool hd) const;
    std::string getParticlefileName_collide_bridge(bool hd) const;
};
