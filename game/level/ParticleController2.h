#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
}
class ParticleSys;

// Makes every particle effect and deletes each holder once nobody owns it and it has finished.
class ParticleController2 : public Singleton<ParticleController2> {
public:
    enum PARTICLESYS_TYPE : int { PST_BANK_DUST = 3 };

    ~ParticleController2();

    // A null parent means the world; the holder stays listed here.
    ParticleSys* create(PARTICLESYS_TYPE type, const eng::Point& point, eng::Node* parent, int z);
    // Deletes at most one finished holder.
    void update();
    void removeParticleSys(int i);
    void removeAll();

protected:
    std::vector<ParticleSys*> systems;
};
