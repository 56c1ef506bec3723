#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

// The steering node of the fish: the point the river is streamed and collided around.
class FishInteractive : public Singleton<FishInteractive> {
public:
    const eng::Point& getPos() const { return pos; }
    void setPos(const eng::Point& p) { pos = p; }

private:
    eng::Point pos;
};
