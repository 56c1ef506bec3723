#include "game/level/CollisionDetection.h"

#include <algorithm>
#include <cmath>

#include "game/core/UtilityController.h"
#include "game/level/CollisionInfo.h"
#include "game/level/CollisionModel.h"

namespace {

// Truncated towards zero and clamped to [0, count - 1]; clamped before the conversion, so that points far
// off the map (or a map without tiles) cannot overflow it.
float clampedIndex(float value, float count) {
    const float index = std::trunc(value);
    return std::fmax(0.f, std::fmin(index, count - 1.f));
}

} // namespace

void CollisionDetection::setCollisionModel(CollisionModel* active) {
    model = active;
    mapSize = model ? model->getMapSize() : eng::Size();
    tileSize = model ? model->getTileSize() : eng::Size();
}

void CollisionDetection::ntf_collisionModelIsDestroyed(CollisionModel* destroyed) {
    if (!destroyed) {
        UtilityController::I()->writeWarning("CollisionDetection", "ntf_collisionModelIsDestroyed",
                                             " collisionModel is NULL");
        return;
    }
    if (destroyed != model) return;
    UtilityController::I()->writeWarning("CollisionDetection", "ntf_collisionModelIsDestroyed",
                                         " Active Collisionmodel is destroyed");
    setCollisionModel(nullptr);
}

eng::Point CollisionDetection::tilePosFromWorldPos(const eng::Point& p) const {
    if (!model) return eng::Point();
    const float column = clampedIndex(p.x / tileSize.width, mapSize.width);
    const float row = clampedIndex((mapSize.height * tileSize.height - p.y) / tileSize.height, mapSize.height);
    return eng::Point(static_cast<float>(static_cast<int>(column)), static_cast<float>(static_cast<int>(row)));
}

eng::Point CollisionDetection::worldPosFromtilePos(const eng::Point& t) const {
    if (!model) return eng::Point();
    return eng::Point(tileSize.width * (t.x + 0.5f), tileSize.height * (mapSize.height - t.y - 0.5f));
}

CollisionInfo* CollisionDetection::collide(const eng::Point& p) {
    if (!model) return nullptr;
    const eng::Point t = tilePosFromWorldPos(p);
    CollisionInfo* info = model->getCollisionInfo(t, p);
    if (info->collision) performSmoothCollisionDetection(info, p, t, info->tileOutIdx);
    return info;
}

void CollisionDetection::performSmoothCollisionDetection(CollisionInfo* info, const eng::Point& p, const eng::Point& t,
                                                         const eng::Point& out) {
    if (!model) return;
    const float tileW = tileSize.width, tileH = tileSize.height;
    const eng::Point centre = worldPosFromtilePos(t);
    const float lo = centre.y - tileH / 2, hi = centre.y + tileH / 2;
    // A point above or below the map (its row clamped) is still kept to the banks, those of the nearest row:
    // a fish that has just crossed into the next map, or drifted off the last one, must not leave the river.
    if (p.y < lo || p.y > hi)
        UtilityController::I()->writeWarning("CollisionDetection", "getPenetrationVector", "y values is wrong!!");
    // 0 at the row's lower edge, 1 at its upper edge.
    const float f = std::clamp((p.y - lo) * (1.f / tileH), 0.f, 1.f);
    const eng::Point o = worldPosFromtilePos(out);
    eng::Point edge(o.x, p.y);
    float k = 1.f;
    switch (info->collisionBorderType) {
    case BT_LOWER_LEFT:
    case BT_LOWER_RIGHT: k = 1.f - f; break;
    case BT_UPPER_LEFT:
    case BT_UPPER_RIGHT: k = f; break;
    case BT_STRAIGHT: break;
    }
    const float h = k * tileW;
    if (out.x < t.x) {
        // Water to the left: a right bank, whose edge lies h in from the border tile's outer edge.
        edge.x = o.x + 0.5f * tileW + tileW - h;
        if (p.x < edge.x) info->collision = false;
    } else {
        edge.x = o.x - 0.5f * tileW - tileW + h;
        if (p.x > edge.x) info->collision = false;
    }
    info->borderPos = edge;
}
