#pragma once
#include <memory>
#include <vector>

#include "game/level/MovableArea.h"
#include "runtime/engine/Geometry.h"

class CollisionInfo;

// One row of a river map's bank grid: its spans of water from left to right.
class CollisionSlice {
public:
    void addMovableArea(int colBegin, int colEnd, BORDER_TYPE borderLeft, BORDER_TYPE borderRight);
    // Whether the point, in this row's column, lies in a bank, and which border tile is nearest.
    void updateCollisionInfo(int column, CollisionInfo* info, const eng::Point& point) const;

    const std::vector<std::unique_ptr<MovableArea>>& getAreas() const { return areas; }

private:
    std::vector<std::unique_ptr<MovableArea>> areas;
};
