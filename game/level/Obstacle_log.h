#pragma once
#include "game/level/ObstacleBody.h"

class ParticleSys;

// A log drifting downstream, small or big; a burning one carries flames and a smoke holder and can
// only be dived under.
class Obstacle_log : public ObstacleBody {
public:
    explicit Obstacle_log(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void onDestroy() override;
    // Drifts, then anchors the circles and the smoke.
    void update_beforeCollision() override;
    void destroyByTovik() override;

    void createSpheres(OBSTACLES_TYPES::OBSTACLES_TYPE type);
    void createParticles(bool big);
    void updateParticleSys();
    void destroyParticles();

    ParticleSys* getSmoke() const { return smoke; }

private:
    ParticleSys* smoke = nullptr;
};
