#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

// Keeps one point of the river to send the fish back to, as a fresh start from there.
class SavePoint : public Singleton<SavePoint> {
public:
    void setPoint(const eng::Point& p) { point = p; }
    const eng::Point& getPoint() const { return point; }
    // The steering node goes back to the point with the start speed and no boosts.
    void moveBack();

private:
    eng::Point point;
};
