#include "game/level/ParticleController2.h"

#include <iostream>

#include "game/core/UtilityController.h"
#include "game/level/ParticleSys.h"

ParticleController2::~ParticleController2() {
    for (ParticleSys* holder : systems) delete holder;
}

ParticleSys* ParticleController2::create(PARTICLESYS_TYPE, const eng::Point&, eng::Node*, int) {
    ParticleSys* holder = new ParticleSys();
    systems.push_back(holder);
    return holder;
}

void ParticleController2::update() {
    for (size_t i = 0; i < systems.size(); ++i) {
        if (!systems[i]->done()) continue;
        removeParticleSys(static_cast<int>(i));
        return;
    }
}

void ParticleController2::removeParticleSys(int i) {
    if (i < 0 || i >= static_cast<int>(systems.size())) {
        UtilityController::I()->writeWarning("ParticleController2::", "removeParticleSys", "idx not exist");
        return;
    }
    delete systems[i];
    systems.erase(systems.begin() + i);
}

void ParticleController2::removeAll() {
    std::cout << " -------------------- " << std::endl << " REMOVE ALL PARTICLES " << std::endl
              << " -------------------- " << std::endl;
    for (ParticleSys* holder : systems) delete holder;
    systems.clear();
}
