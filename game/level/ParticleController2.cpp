#include "game/level/ParticleController2.h"

#include <iostream>

ParticleController2::~ParticleController2() {
    for (ParticleSys* s : systems) delete s;
}

ParticleSys* ParticleController2::create(PARTICLESYS_TYPE type, const eng::Point& point, eng::Node* parent, int z) {
    systems.push_back(new ParticleSys(type, point, parent, z));
    return systems.back();
}

void ParticleController2::update() {
    for (size_t i = 0; i < systems.size(); ++i)
        if (systems[i]->done()) {
            delete systems[i];
            systems.erase(systems.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void ParticleController2::removeAll() {
    std::cout << " -------------------- " << std::endl
              << " REMOVE ALL PARTICLES " << std::endl
              << " -------------------- " << std::endl;
    for (ParticleSys* s : systems) delete s;
    systems.clear();
}
