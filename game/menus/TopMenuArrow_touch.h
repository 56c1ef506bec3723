#pragma once
#include "game/menus/TopMenuArrow_view.h"
#include "runtime/engine/Geometry.h"

// The hit test of a page arrow: a band around the arrow's height, from the arrow out to its edge.
class TopMenuArrow_touch {
public:
    explicit TopMenuArrow_touch(const Vector2& centre) : centre(centre.x, centre.y) {}

    // Both points must lie in the band.
    bool didClick(const eng::Point& begin, const eng::Point& end, ARROW_TYPE type) const;

private:
    eng::Point centre;
};
