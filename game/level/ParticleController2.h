#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
}
class ParticleSys;

// Makes every particle effect of the game from its type, limited and scaled for the device, and
// deletes the holders once nobody owns them and their systems have finished.
class ParticleController2 : public Singleton<ParticleController2> {
public:
    enum PARTICLESYS_TYPE : int {
        PST_TEST = 0,
        PST_TOVIK_SPEED = 1,
        PST_STAR_HIT_COUNTER = 2,
        PST_BANK_DUST = 3,
        PST_COLLECT_ORANGE_STAR = 4,
        PST_BOOST_AREA = 5,
        PST_COLLIDE_ROCK = 6,
        PST_COLLIDE_LOG = 7,
        PST_COLLIDE_BRIDGE = 8,
        PST_FIRE = 9,
        PST_PELINORA_RUN = 10,
        PST_PELINORA_FALL = 11,
        PST_ROCKET = 12,
        PST_TOVIK_IN_FIRE = 13,
        PST_SHIELD_BREAK = 14,
        PST_PIRANHA = 15,
        PST_SMOKE_BIG = 16,
        PST_SMOKE_SMALL = 17,
        PST_BIG_BLING = 18,
        PST_SMALL_BLING = 19,
        PST_ORANGE_STAR_OVERLAY = 20,
        PST_SUPERSTAR_OVERLAY = 21,
        PST_POWERUP_PICKUP = 22,
        PST_NEW_HISCORE = 23,
        PST_WATER_SPLASH = 24,
        PST_MULTIPLIER_BLING = 25,
        PST_AREA_BLING = 26,
        PST_AREASMALL_BLING = 27,
        PST_SEASON_SUMMER = 28,
        PST_SEASON_AUTUMN = 29,
        PST_SEASON_WINTER = 30,
        PST_DESTROY_ROCK = 31,
        PST_DESTROY_LOG = 32,
        PST_DESTROY_BRIDGE = 33
    };

    ParticleController2() = default;
    ~ParticleController2();

    // A null parent means the world's translation node. The holder stays in the controller's list.
    ParticleSys* create(PARTICLESYS_TYPE type, const eng::Point& point, eng::Node* parent, int z);
    // Deletes at most one finished holder, the first in the list.
    void update();
    void removeParticleSys(int i);
    void removeAll();
    const std::vector<ParticleSys*>& getSystems() const { return systems; }

private:
    std::vector<ParticleSys*> systems;
};
