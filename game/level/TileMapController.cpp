/*
 * Keeps an endless river of maps stacked upwards as a doubly linked chain from newest to oldest.
 * Each update first adds a map on top when the newest one's upper edge comes low enough on the
 * screen and removes the oldest once it has sunk below, then finds the map that holds the fish and
 * gives its collision model to the collision detection. The chain owns its items, while
 * collisionItem merely points at one of them and must be cleared when that item goes.
 */
#include "game/level/TileMapController.h"

#include <iostream>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/CollisionDetection.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/PreloadedTileMapsController.h"
#include "game/level/TileMapItem.h"
#include "game/run/FishInteractive.h"
#include "game/run/World.h"

namespace {
const int kComparisons = 12;
// On a screen 1000 high, a map is added while the newest upper edge is below 1200, and the oldest
// is removed once its upper edge is below -200.
const float kCreateBelowScreens = 1.2f;
const float kDeleteBelowScreens = -0.2f;

// Counts the items of the whole process, so ids go on after a reset.
int itemCounter = -1;

void warn(const char* className, const char* function, const char* message) {
    UtilityController::I()->writeWarning(className, function, message);
}
} // namespace

// The teardown resets first; deleting the rest here keeps a forgotten chain from leaking.
TileMapController::~TileMapController() { reset(); }

void TileMapController::update() {
    // Runs first, so the collision map is picked from the chain as it stands after adding and
    // deleting.
    createAndDeleteMaps();
    updateCollisionMap();
}

void TileMapController::reset() {
    lastFile.clear();
    while (newest) {
        TileMapItem* item = newest;
        // The link is read before the item that holds it is deleted.
        newest = item->older;
        delete item;
    }
    collisionItem = nullptr;
}

std::pair<std::string, int> TileMapController::getActiveEnvironmentPiece() const {
    const TileMapItem* oldest = getLastTileMapItem();
    // The oldest map's piece, or an empty name with -1 when the chain is empty.
    return oldest ? oldest->piece : std::make_pair(std::string(), -1);
}

eng::Point TileMapController::getCollisionTileMapBeginPos() const {
    if (!collisionItem) {
        warn("TileMapController", "getCollisionTileMapBeginPos", "mTilemapContainingFish == NULL");
        return eng::Point();
    }
    return collisionItem->map->getPos();
}

eng::Point TileMapController::getCollisionTileMapEndPos() const {
    if (!collisionItem) {
        warn("TileMapController", "getCollisionTileMapEndPos", "mTilemapContainingFish == NULL");
        return eng::Point();
    }
    return collisionItem->map->getEndPos();
}

float TileMapController::getCollisionTileMapScreenHeight() const {
    return getCollisionTileMapEndPos().y - getCollisionTileMapBeginPos().y;
}

TileMapItem* TileMapController::getLastTileMapItem() const {
    // The chain has no tail pointer, so the oldest item is found by walking from the newest.
    TileMapItem* item = newest;
    while (item && item->older) item = item->older;
    return item;
}

TileMapItem* TileMapController::getTileMapContainingPoint(const eng::Point& p) const {
    // Goes from the top map down and takes the first whose lower edge lies under the point. With
    // lower edges at 2000, 1000 and 0, a y of 1500 gives the middle map, and exactly 1000 gives
    // the lowest. A point beneath them all gets the oldest map, so null means an empty chain.
    for (TileMapItem* item = newest; item; item = item->older)
        if (item->map->getPos().y < p.y) return item;
    return getLastTileMapItem();
}

eng::Point TileMapController::getMapUpperLeftScreenPos(const TileMapItem* item) const {
    if (!item) return eng::Point();
    const TileMap* map = item->map.get();
    // Converts the corner at position plus width and height; the thresholds here use just its y.
    return World::I()->convertWorldposToScreenPos(map->getPos() + eng::Point(map->getWidth(), map->getHeight()));
}

std::pair<std::string, int> TileMapController::drawPiece() const {
    std::pair<std::string, int> piece = EnvironmentCtrl::I()->getNextTileMap2();
    // Draws again while the file equals the previous one. After twelve repeats the thirteenth draw
    // is accepted without being compared, so a script with a single file still yields a map.
    for (int comparison = 1; piece.first == lastFile; ++comparison) {
        warn("TileMapController::", "createMap", "same tmx file was selected - try againg");
        piece = EnvironmentCtrl::I()->getNextTileMap2();
        if (comparison == kComparisons) {
            warn("TileMapController::", "createMap", "WARNING: for some reason no different tmx file was found");
            break;
        }
    }
    return piece;
}

void TileMapController::createMap() {
    // The new map starts where the newest one ends, leaving no gap; the first starts at the
    // origin.
    const eng::Point placement = newest ? eng::Point(0, newest->map->getEndPos().y) : eng::Point();
    const std::pair<std::string, int> piece = drawPiece();
    // Set before the load is checked, so a file that failed is avoided at the next draw.
    lastFile = piece.first;
    PreloadedTileMap* entry = PreloadedTileMapsController::I()->getTileMap(piece.first);
    // A piece whose map did not load cannot be placed; the next frame tries the next one.
    if (!entry || !entry->getTileMap()) {
        warn("TileMapController::", "createMap", " tilemap could not be placed");
        return;
    }
    TileMap* map = new TileMap(piece.first, placement, entry);
    ObstaclesSpawnController::I()->parseObstaclesFromTileMap(map->getMap(), placement, piece.second, "");
    ++itemCounter;
    TileMapItem* item = new TileMapItem(map, UtilityController::I()->intToString(itemCounter, true), piece);
    // Both links are made before newest changes, as they need the former newest item.
    item->older = newest;
    if (newest) newest->newer = item;
    newest = item;
}

void TileMapController::deleteMap() {
    TileMapItem* oldest = getLastTileMapItem();
    if (!oldest) {
        warn("TileMapController", "deleteMap", "last item is NULL");
        return;
    }
    // Every pointer to the item is cleared before it is deleted: the neighbour's link, newest if
    // it was the only map, and collisionItem if the fish was on it.
    if (oldest->newer) oldest->newer->older = nullptr;
    if (oldest == newest) newest = nullptr;
    if (oldest == collisionItem) collisionItem = nullptr;
    delete oldest;
}

void TileMapController::createAndDeleteMaps() {
    // Worked out on the first update and kept across reset.
    if (!thresholdsSet) {
        const float screenHeight = Globals::I()->getScreenHeight();
        createBelow = kCreateBelowScreens * screenHeight;
        deleteBelow = kDeleteBelowScreens * screenHeight;
        thresholdsSet = true;
    }
    // Also true after a reset or a failed load, so this can run more than once.
    if (!newest) {
        std::cout << "THIS SHOULD ONLY HAPPEN ONCE - at the very beginning!!! " << std::endl;
        createMap();
    }
    // The chain can still be empty here if the load failed. At most one map is added by this line
    // per update, so a tall gap fills over several frames.
    if (newest && getMapUpperLeftScreenPos(newest).y < createBelow) createMap();
    const TileMapItem* oldest = getLastTileMapItem();
    if (oldest && getMapUpperLeftScreenPos(oldest).y < deleteBelow) deleteMap();
}

void TileMapController::updateCollisionMap() {
    TileMapItem* item = getTileMapContainingPoint(FishInteractive::I()->getPos());
    if (!item) {
        warn("TileMapController", "updateCollisionMap", " fish is NOT inside any TileMap");
        return;
    }
    // The model is passed on only when the fish changes maps. A reset or deletion that cleared
    // collisionItem makes the next update pass it again.
    if (item == collisionItem) return;
    collisionItem = item;
    CollisionDetection::I()->setCollisionModel(item->map->getCollisionModel());
}
