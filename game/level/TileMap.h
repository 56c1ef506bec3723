#pragma once
#include <memory>
#include <string>

#include "runtime/engine/Geometry.h"

namespace eng {
class TileMapNode;
}
class CollisionModel;
class PreloadedTileMap;

// One map of the river: a pool entry's map placed in the world, with the bank grid it builds.
class TileMap {
public:
    // The entry must hold a loaded map; it is marked in use until this map is deleted.
    TileMap(const std::string& file, const eng::Point& placement, PreloadedTileMap* entry);
    // The map node leaves the world but stays loaded for its next use.
    ~TileMap();
    TileMap(const TileMap&) = delete;
    TileMap& operator=(const TileMap&) = delete;

    eng::TileMapNode* getMap() const { return map; }
    // Bottom-left corner in the world.
    eng::Point getPos() const;
    float getWidth() const { return mapSize.width * tileSize.width; }
    float getHeight() const { return mapSize.height * tileSize.height; }
    eng::Point getEndPos() const;
    CollisionModel* getCollisionModel() const { return collisionModel.get(); }
    const std::string& getFileName() const { return fileName; }

private:
    eng::Size mapSize;
    eng::Size tileSize;
    eng::TileMapNode* map;
    std::unique_ptr<CollisionModel> collisionModel;
    std::string fileName;
    PreloadedTileMap* preloaded;
};
