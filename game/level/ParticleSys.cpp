#include "game/level/ParticleSys.h"

#include "runtime/engine/Emitter.h"

ParticleSys::ParticleSys() = default;

// Removed before the reference is dropped: when its parent was deleted directly, the emitter's
// last reference is ours, and a removal after the release would touch freed memory.
ParticleSys::~ParticleSys() {
    if (!system) return;
    system->removeFromParentAndCleanup(true);
    system->release();
}

void ParticleSys::setParticleSys(eng::Emitter* s) {
    if (s) s->retain();
    if (system) system->release();
    system = s;
}

bool ParticleSys::active() const { return system && (system->isActive() || system->getParticleCount() > 0); }

void ParticleSys::request_stop() {
    if (system && system->isActive()) system->stop();
}

void ParticleSys::setPosition(const eng::Point& p) {
    if (!system) return;
    if (firstPosition) {
        system->setDuration(-1.f);
        firstPosition = false;
    }
    system->setPosition(p);
}

void ParticleSys::setScale(float s) {
    if (system) system->setScale(s);
}

void ParticleSys::reorderZ(Z_LEVELS::LEVEL level) {
    if (system && system->getParent()) system->getParent()->reorderChild(system, level);
}

void ParticleSys::stopAndRelease(ParticleSys*& holder) {
    if (!holder) return;
    holder->request_stop();
    holder->release_();
    holder = nullptr;
}
