#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
}

// The invisible steering node that decides where the fish is: moved up the river by the run speed and
// across it by the tilt and a running sidestep, kept inside the banks, and followed by the camera.
class FishInteractive : public Singleton<FishInteractive> {
public:
    FishInteractive();
    ~FishInteractive();

    eng::Point getInitPos() const;
    // The camera jumps there too.
    void goToInitPos();
    eng::Point getPos() const;
    void setPos(const eng::Point& p);
    void move(const eng::Point& offset);
    void disable_move() { moveEnabled = false; }
    void enable_move() { moveEnabled = true; }
    bool isMoveEnabled() const { return moveEnabled; }
    // World units per unit of run speed; kept from the first call for the rest of the process.
    float getSpeedScale() const;

    void update();
    void performCollisionDetection();

private:
    eng::Node* node = nullptr;
    bool moveEnabled = false;
};
