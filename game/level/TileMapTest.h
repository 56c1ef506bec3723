#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
class Touch;
} // namespace eng

// A debug hook of the river, stepped every frame of the run; it has nothing to do. Given touches, one
// finger drags the world and two zoom it; nothing routes touches to it.
class TileMapTest : public Singleton<TileMapTest> {
public:
    void update() {}
    void touchesMoved(const std::vector<eng::Touch*>& touches);
    void move(eng::Node* node, const eng::Point& by);
    // Multiplies the world's zoom.
    void scale(float factor);
};
