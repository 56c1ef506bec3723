// Time to turn one generated map's object layer into queued spawn records, and the cost of a frame of the
// spawner when nothing is due.
#include <benchmark/benchmark.h>

#include "bench/HeadlessEngine.h"
#include "game/core/Globals.h"
#include "game/level/EnvironmentDef.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/run/World.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/TileMapNode.h"

namespace {

// The world in a scene layer, as a run has it.
class SpawnWorld {
public:
    // The layer is made active before the world is first asked for; the bare World::I() call is
    // there to create it.
    SpawnWorld() {
        layer = new eng::Layer();
        Globals::I()->setActiveLayer(layer);
        World::I();
    }
    // Undoes the setup backwards: the spawner goes before the world, the world before its layer,
    // and Globals last.
    ~SpawnWorld() {
        delete ObstaclesSpawnController::existing();
        delete World::existing();
        layer->release();
        delete Globals::I();
    }

private:
    eng::Layer* layer;
};

void BM_ParseObjectLayer(benchmark::State& state) {
    HeadlessEngine engine(state, false);
    // Declared after the engine, so it is destroyed first, while the engine is still up.
    SpawnWorld world;
    const std::string file = EnvironmentDef::I()->getTileMapSplitup(EnvironmentDef::FIRST_PIECE)->getPiece(0);
    delete EnvironmentDef::I();
    eng::TileMapNode* map = eng::TileMapNode::load(file, true, "testmap_summer");
    if (!map) {
        state.SkipWithError("the map did not load");
        return;
    }
    // Holds the map for the whole loop; the release at the end pairs with it. The failed load
    // above returns before this point and owes no release.
    map->retain();
    ObstaclesSpawnController* spawner = ObstaclesSpawnController::I();
    for (auto _ : state) {
        spawner->parseObstaclesFromTileMap(map, eng::Point(0, 100000), 1, "");
        state.PauseTiming();
        // Must be read before the reset, which empties the queue so that each pass parses into an
        // empty spawner. Both steps stay outside the timing.
        state.counters["records"] = spawner->getNumObstacles();
        spawner->reset();
        state.ResumeTiming();
    }
    map->release();
}

void BM_FrameWithNothingDue(benchmark::State& state) {
    HeadlessEngine engine(state, false);
    SpawnWorld world;
    ObstaclesSpawnController* spawner = ObstaclesSpawnController::I();
    // Queues 500 records at y from 100000 to 100499, far enough off that none comes due during the
    // updates.
    for (int i = 0; i < 500; ++i) spawner->evaluateObstacle(11, 0.f, 100000.f + static_cast<float>(i), "NOT SET");
    for (auto _ : state) spawner->update();
}

} // namespace

BENCHMARK(BM_ParseObjectLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithNothingDue)->Unit(benchmark::kNanosecond);
