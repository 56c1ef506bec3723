#pragma once
#include <string>
#include <utility>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

struct TileMapItem;

// Keeps the chain of river maps just long enough to fill the screen: each frame it may add one map above
// the newest and delete the oldest once it has left the screen, and it hands the bank grid of the map
// under the fish to the collision test.
class TileMapController : public Singleton<TileMapController> {
public:
    ~TileMapController();

    void update();
    // Deletes the whole chain; the next update starts a new one at (0, 0).
    void reset();

    // The piece of the oldest map, ("", -1) without one.
    std::pair<std::string, int> getActiveEnvironmentPiece() const;
    eng::Point getCollisionTileMapBeginPos() const;
    eng::Point getCollisionTileMapEndPos() const;
    float getCollisionTileMapScreenHeight() const;

    TileMapItem* getNewestTileMapItem() const { return newest; }
    // The oldest item.
    TileMapItem* getLastTileMapItem() const;
    // A point on the seam of two maps belongs to the lower one.
    TileMapItem* getTileMapContainingPoint(const eng::Point& p) const;
    eng::Point getMapUpperLeftScreenPos(const TileMapItem* item) const;
    void createMap();
    void deleteMap();

private:
    void createAndDeleteMaps();
    void updateCollisionMap();
    // The next piece of the stream, drawing again while it repeats the file just placed.
    std::pair<std::string, int> drawPiece() const;

    TileMapItem* newest = nullptr;
    TileMapItem* collisionItem = nullptr;
    std::string lastFile;
    bool thresholdsSet = false;
    float createBelow = 0.f;
    float deleteBelow = 0.f;
};
