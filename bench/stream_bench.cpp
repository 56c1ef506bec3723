// Loading checkpoint 0's river through the map pool one stage per call, and one frame of the chain of maps
// in steady play with nothing to load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/HeadlessEngine.h"
#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/level/CollisionDetection.h"
#include "game/level/EnvironmentCheckpointDef.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/EnvironmentDef.h"
#include "game/level/PreloadedTileMapsController.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapController.h"
#include "game/run/FishInteractive.h"
#include "game/run/World.h"
#include "runtime/engine/Layer.h"

namespace {

// The river's singletons on a scene layer, deleted chain first.
class River {
public:
    River() {
        layer = new eng::Layer();
        Globals::I()->setActiveLayer(layer);
        World::I();
        SessionController::I()->setTutorialActive(false);
    }
    ~River() {
        delete TileMapController::existing();
        delete EnvironmentCtrl::existing();
        delete TileMapBookKeeping::existing();
        delete EnvironmentDef::existing();
        delete EnvironmentCheckpointDef::existing();
        delete PreloadedTileMapsController::existing();
        delete CollisionDetection::existing();
        delete FishInteractive::existing();
        delete World::existing();
        layer->release();
        delete Globals::I();
        eng::ReleasePool::get()->drain();
    }

    // Calls the load until it reports 1; answers the slowest call in milliseconds.
    static double load() {
        double slowest = 0;
        for (float progress = 0; progress < 1.f;) {
            const auto begin = std::chrono::steady_clock::now();
            progress = EnvironmentCtrl::I()->load_checkpoint(static_cast<EnvironmentCheckpointDef::CHECKPOINT>(0),
                                                             false, false, nullptr);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
            slowest = std::max(slowest, took.count());
        }
        return slowest;
    }

private:
    eng::Layer* layer = nullptr;
};

void BM_CheckpointLoadStageByStage(benchmark::State& state) {
    HeadlessEngine engine(state, false);
    River river;
    double slowest = 0;
    for (auto _ : state) slowest = std::max(slowest, River::load());
    state.counters["slowest_call_ms"] = slowest;
}

void BM_SteadyChainFrame(benchmark::State& state) {
    HeadlessEngine engine(state, false);
    River river;
    River::load();
    TileMapController* chain = TileMapController::I();
    for (int frame = 0; frame < 10; ++frame) chain->update(); // the screen is full
    for (auto _ : state) chain->update();
}

} // namespace

BENCHMARK(BM_CheckpointLoadStageByStage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyChainFrame)->Unit(benchmark::kNanosecond);
