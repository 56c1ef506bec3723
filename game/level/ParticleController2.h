#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/ParticleSys.h"

// Makes every particle effect by type and deletes each once nobody owns it and it has finished.
class ParticleController2 : public Singleton<ParticleController2> {
public:
    enum PARTICLESYS_TYPE : int { PST_STAR_HIT_COUNTER = 2 };

    ~ParticleController2();

    // The holder stays with the controller.
    ParticleSys* create(PARTICLESYS_TYPE type, const eng::Point& point, eng::Node* parent, int z);
    // At most one finished holder goes per call.
    void update();
    void removeAll();

    const std::vector<ParticleSys*>& getSystems() const { return systems; }

private:
    std::vector<ParticleSys*> systems;
};
