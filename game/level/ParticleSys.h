#pragma once
#include "game/run/ZLevels.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
}

// A particle effect handed out by the particle controller, counted by its owners. This one holds
// no engine system: it accepts every operation and shows nothing, keeping what it was made with.
class ParticleSys {
public:
    ParticleSys(int type, const eng::Point& point, eng::Node* parent, int z)
        : type(type), point(point), parent(parent), z(z) {}

    bool active() const { return false; }
    void request_stop() {}
    void setPosition(const eng::Point&) { firstPosition = false; }
    void setScale(float) {}
    void reorderZ(Z_LEVELS::LEVEL) {}
    void retain_() { ++owners; }
    void release_() { --owners; }
    bool done() const { return owners <= 0 && !active(); }

    int getType() const { return type; }
    const eng::Point& getPoint() const { return point; }
    eng::Node* getParent() const { return parent; }
    int getZ() const { return z; }

private:
    bool firstPosition = true;
    int owners = 0;
    int type;
    eng::Point point;
    eng::Node* parent;
    int z;
};
