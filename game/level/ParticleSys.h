#pragma once
#include "game/run/ZLevels.h"
#include "runtime/engine/Geometry.h"

// The holder of one particle effect, counted by its owners. This build makes no engine systems, so
// every holder is empty: it accepts every operation and shows nothing.
class ParticleSys {
public:
    bool active() const { return false; }
    void request_stop() {}
    void setPosition(const eng::Point&) {}
    void setScale(float) {}
    void reorderZ(Z_LEVELS::LEVEL) {}
    void retain_() { ++owners; }
    void release_() { --owners; }
    bool done() const { return owners <= 0 && !active(); }

private:
    int owners = 0;
};
