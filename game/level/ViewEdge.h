#pragma once
#include "runtime/engine/Geometry.h"

// Where the river objects leave the screen.
class ViewEdge {
public:
    // Lower than the world point under half a screen below the screen's bottom.
    static bool isBelowView(const eng::Point& worldPos);
};
