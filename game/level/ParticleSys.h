#pragma once
#include "game/run/ZLevels.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Emitter;
}

// One particle effect as its owners see it: the engine's emitter, or none for the types that build
// nothing, in which case every operation does nothing. Owners count themselves on it; the
// particle controller deletes it once nobody owns it and its emitter has finished.
class ParticleSys {
public:
    ParticleSys();
    ~ParticleSys();
    ParticleSys(const ParticleSys&) = delete;
    ParticleSys& operator=(const ParticleSys&) = delete;

    // The holder takes one reference to the emitter.
    void setParticleSys(eng::Emitter* s);
    eng::Emitter* getParticleSys() const { return system; }

    // Emitting, or live particles left.
    bool active() const;
    void request_stop();
    // The first move makes the emitter emit until stopped.
    void setPosition(const eng::Point& p);
    void setScale(float s);
    void reorderZ(Z_LEVELS::LEVEL level);
    void retain_() { ++owners; }
    void release_() { --owners; }
    bool done() const { return owners <= 0 && !active(); }
    // An owner's farewell: stops the holder, lets it go and forgets it; nothing for none.
    static void stopAndRelease(ParticleSys*& holder);

private:
    eng::Emitter* system = nullptr;
    bool firstPosition = true;
    int owners = 0;
};
