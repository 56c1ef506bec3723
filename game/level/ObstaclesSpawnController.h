#pragma once
#include <deque>
#include <string>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

class SpawnObstacle;
namespace eng {
class TileMapNode;
}

// Turns the object layers of the maps the river places into spawn records, queued by height, and
// releases each record once the view has come close to it.
class ObstaclesSpawnController : public Singleton<ObstaclesSpawnController> {
public:
    static const int kMaxReleasesPerFrame = 102;

    ObstaclesSpawnController() = default;
    ~ObstaclesSpawnController();

    // The name is not used.
    void parseObstaclesFromTileMap(eng::TileMapNode* tileMap, const eng::Point& mapPos, int objectLayer,
                                   const std::string& name);
    // The label only names the id's source in the warning for an id that is not recognised.
    void evaluateObstacle(int spawnId, float x, float y, const std::string& label);
    // Null for the ignored ids and for every id that is not recognised.
    SpawnObstacle* evaluateObstacleHelper(int spawnId, float x, float y);

    void update();
    // True when the front record was due and has been released.
    bool updateCreateObstacles();
    void reset();
    int getNumObstacles() const { return static_cast<int>(queue.size()); }

protected:
    // Owned, by ascending y.
    std::deque<SpawnObstacle*> queue;

private:
    void release(const SpawnObstacle& record);
};
