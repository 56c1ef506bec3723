/*
 * Reads the bank marks of a tile map into spans per row and answers point queries from them.
 * Generation pairs a left border mark with a right one further along the row and files the span in
 * that row's slice. A query clears the one shared answer, lets the slice fill it and, on a
 * collision, adds the tile position of the nearest water. Without a map or bank layer there are no
 * spans, so no collision is reported.
 */
#include "game/level/CollisionModel.h"

#include "game/core/UtilityController.h"
#include "runtime/engine/TileMapLayer.h"
#include "runtime/engine/TileMapNode.h"

namespace {

struct Slant {
    const char* name;
    BORDER_TYPE type;
};
const Slant kSlants[] = {{"upper_left", BT_UPPER_LEFT},
                         {"lower_left", BT_LOWER_LEFT},
                         {"upper_right", BT_UPPER_RIGHT},
                         {"lower_right", BT_LOWER_RIGHT}};

const char* const kBankLayer = "Tile Layer 1";
const char* const kBorderLeft = "border_left";
const char* const kBorderRight = "border_right";

} // namespace

CollisionModel::CollisionModel(eng::TileMapNode* tileMap, const std::string&) {
    // A map that failed to load has no banks, rather than no model.
    if (!tileMap) {
        UtilityController::I()->writeWarning("CollisionModel", "CollisionModel", " tile map is NULL");
        // Queries reset this answer before looking for a row, so it must exist even without a map.
        info = std::make_unique<CollisionInfo>();
        return;
    }
    mapSize = tileMap->getMapSize();
    tileSize = tileMap->getTileSize();
    generate(tileMap);
}

CollisionModel::~CollisionModel() = default;

// A name outside the table counts as straight, so an unknown slant still marks a border.
BORDER_TYPE CollisionModel::getBorderType(const std::string& slant) {
    for (const Slant& s : kSlants)
        if (slant == s.name) return s.type;
    return BT_STRAIGHT;
}

void CollisionModel::generate(eng::TileMapNode* tileMap) {
    info = std::make_unique<CollisionInfo>();
    const eng::TileMapLayer* layer = tileMap ? tileMap->getLayer(kBankLayer) : nullptr;
    if (!layer) return;
    const int width = static_cast<int>(layer->getLayerSize().width);
    const int height = static_cast<int>(layer->getLayerSize().height);
    for (int row = 0; row < height; ++row) {
        int left = -1, right = -1;
        BORDER_TYPE leftType = BT_STRAIGHT, rightType = BT_STRAIGHT;
        for (int column = 0; column < width; ++column) {
            const eng::TextProperties* props = tileMap->getPropertiesOfGid(layer->getTileGid(column, row));
            if (!props) continue;
            auto mark = props->find(kBorderLeft);
            if (mark != props->end()) {
                leftType = getBorderType(mark->second);
                // A second left mark before a right one replaces the first: left marks at 2 and 4
                // with a right one at 9 give the span 4 to 9.
                left = column;
            } else if ((mark = props->find(kBorderRight)) != props->end()) {
                // A right border with no open left one closes nothing; it must not pair with a later left
                // border into a span that runs backwards.
                if (left == -1) continue;
                rightType = getBorderType(mark->second);
                right = column;
            }
            if (left != -1 && right != -1) {
                addMovableArea(row, left, right, leftType, rightType);
                // Starting afresh lets one row hold several spans, such as channels either side of
                // an island. A left border still open at the row's end is dropped.
                left = right = -1;
            }
        }
    }
}

void CollisionModel::addMovableArea(int row, int colBegin, int colEnd, BORDER_TYPE borderLeft,
                                    BORDER_TYPE borderRight) {
    std::unique_ptr<CollisionSlice>& slice = slices[row];
    // The slice is created with its first span, so a row without an entry really has none.
    if (!slice) slice = std::make_unique<CollisionSlice>();
    slice->addMovableArea(colBegin, colEnd, borderLeft, borderRight);
}

// The pointer returned is the shared answer, so the next query overwrites it; copy what must last.
CollisionInfo* CollisionModel::getCollisionInfo(const eng::Point& tilePos, const eng::Point& point) {
    info->reset();
    auto it = slices.find(static_cast<int>(tilePos.y));
    // A row without spans is free across the whole map.
    if (it == slices.end()) return info.get();
    it->second->updateCollisionInfo(static_cast<int>(tilePos.x), info.get(), point);
    if (info->collision) info->tileOutIdx = eng::Point(static_cast<float>(info->nearestMovableTileCol), tilePos.y);
    return info.get();
}

const CollisionSlice* CollisionModel::getSlice(int row) const {
    auto it = slices.find(row);
    return it == slices.end() ? nullptr : it->second.get();
}
