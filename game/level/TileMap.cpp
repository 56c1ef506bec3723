/*
 * Borrows a loaded map node from a pool entry, places it in the world and builds its collision
 * model; destruction hands the node back.
 */
#include "game/level/TileMap.h"

#include "game/core/SessionController.h"
#include "game/level/CollisionDetection.h"
#include "game/level/CollisionModel.h"
#include "game/level/PreloadedTileMap.h"
#include "game/menus/TutorialMapController.h"
#include "game/run/World.h"
#include "runtime/engine/TileMapNode.h"

TileMap::TileMap(const std::string& file, const eng::Point& placement, PreloadedTileMap* entry)
    : map(entry->getTileMap()), fileName(file), preloaded(entry) {
    preloaded->ntf_isInUse();
    if (SessionController::I()->getTutorialActive()) TutorialMapController::I()->ntf_new_tile_map_loaded(file);
    map->setPosition(placement);
    // A node may come back from an earlier use, so it is added only when it has no parent.
    if (!map->getParent()) World::I()->getTranslationNode()->addChild(map, 0);
    collisionModel = std::make_unique<CollisionModel>(map, file);
    mapSize = map->getMapSize();
    tileSize = map->getTileSize();
}

TileMap::~TileMap() {
    // Without cleanup, since the pool entry goes on owning the node's next use.
    map->removeFromParentAndCleanup(false);
    preloaded->ntf_isNotInUse();
    // Told while the model still exists; the unique_ptr frees it after this body.
    CollisionDetection::I()->ntf_collisionModelIsDestroyed(collisionModel.get());
}

eng::Point TileMap::getPos() const { return map->getPosition(); }

eng::Point TileMap::getEndPos() const { return getPos() + eng::Point(getWidth(), getHeight()); }
