/*
 * Decides whether a column of one grid row is open or bank and, for bank, finds the span border
 * closest to the point. A column inside a span ends the check early and leaves the other fields of
 * the info as they were, so they count only when collision is true.
 */
#include "game/level/CollisionSlice.h"

#include <cmath>

#include "game/level/CollisionDetection.h"
#include "game/level/CollisionInfo.h"

void CollisionSlice::addMovableArea(int colBegin, int colEnd, BORDER_TYPE borderLeft, BORDER_TYPE borderRight) {
    areas.push_back(std::make_unique<MovableArea>(colBegin, colEnd, borderLeft, borderRight));
}

void CollisionSlice::updateCollisionInfo(int column, CollisionInfo* info, const eng::Point& point) const {
    info->collision = false;
    for (const auto& area : areas)
        if (area->isMovable(column)) return;
    info->collision = true;
    CollisionDetection* detection = CollisionDetection::I();
    auto centreX = [detection](int col) {
        return detection->worldPosFromtilePos(eng::Point(static_cast<float>(col), 0)).x;
    };
    // The nearest border tile decides; on a tie the earlier span, and within a span its left border.
    float best = 10000.f;
    // Stays -1, with a straight border, when no span has a border less than 10000 from the point.
    int nearest = -1;
    BORDER_TYPE type = BT_STRAIGHT;
    for (const auto& area : areas) {
        const float toBegin = std::fabs(point.x - centreX(area->getColBegin()));
        const float toEnd = std::fabs(point.x - centreX(area->getColEnd()));
        if (toBegin < best) {
            best = toBegin;
            // The answer is the border's inner neighbour: a span from 3 to 9 gives 4 or 8.
            nearest = area->getColBegin() + 1;
            type = area->getBorderLeft();
        }
        if (toEnd < best) {
            best = toEnd;
            nearest = area->getColEnd() - 1;
            type = area->getBorderRight();
        }
    }
    info->collisionBorderType = type;
    info->nearestMovableTileCol = nearest;
}
