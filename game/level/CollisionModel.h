#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/level/BorderType.h"
#include "game/level/CollisionInfo.h"
#include "game/level/CollisionSlice.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class TileMapNode;
}

// The bank grid of one river map: for every row, the spans of water between the border tiles that the
// map's tile layer marks. Built once per map and kept as long as the map is shown.
class CollisionModel {
public:
    CollisionModel(eng::TileMapNode* tileMap, const std::string& name);
    ~CollisionModel();
    CollisionModel(const CollisionModel&) = delete;
    CollisionModel& operator=(const CollisionModel&) = delete;

    void generate(eng::TileMapNode* tileMap);
    static BORDER_TYPE getBorderType(const std::string& slant);
    void addMovableArea(int row, int colBegin, int colEnd, BORDER_TYPE borderLeft, BORDER_TYPE borderRight);
    // The row query for a tile position (column, row) and the point in map coordinates; the answer is
    // reused by every query.
    CollisionInfo* getCollisionInfo(const eng::Point& tilePos, const eng::Point& point);

    // In tiles.
    const eng::Size& getMapSize() const { return mapSize; }
    // In world units.
    const eng::Size& getTileSize() const { return tileSize; }
    // Null for a row without spans.
    const CollisionSlice* getSlice(int row) const;

private:
    std::map<int, std::unique_ptr<CollisionSlice>> slices;
    std::unique_ptr<CollisionInfo> info;
    eng::Size mapSize;
    eng::Size tileSize;
};
