// Time to load one river map from its file, and frames per second of a map drawn headless.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include "bench/HeadlessEngine.h"
#include "game/level/EnvironmentDef.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TileMapNode.h"

namespace {

// Measures one map piece twice: as a repeated load with drawing off, and as frames of a scene that
// holds it. Both benchmarks get the file name here, outside their timed loops. The name is copied
// into a string before the EnvironmentDef it came from is deleted.
std::string firstPieceFile() {
    const std::string file = EnvironmentDef::I()->getTileMapSplitup(EnvironmentDef::FIRST_PIECE)->getPiece(0);
    delete EnvironmentDef::I();
    return file;
}

void BM_MapLoad(benchmark::State& state) {
    // No ok() check is needed: with draw false the constructor has no failing path.
    HeadlessEngine engine(state, false);
    const std::string file = firstPieceFile();
    for (auto _ : state) {
        eng::TileMapNode* map = eng::TileMapNode::load(file, true, "testmap_summer");
        if (!map) {
            state.SkipWithError("the map did not load");
            break;
        }
        // Part of the timed work, so the figure includes what the pool frees, not the load alone.
        eng::ReleasePool::get()->drain();
    }
}

void BM_MapDrawn(benchmark::State& state) {
    HeadlessEngine engine(state, true);
    if (!engine.ok()) return;
    eng::Scene* scene = eng::Scene::create();
    eng::TileMapNode* map = eng::TileMapNode::load(firstPieceFile(), true, "testmap_summer");
    if (!map) {
        state.SkipWithError("the map did not load");
        return;
    }
    scene->addChild(map);
    eng::Director* director = eng::Director::get();
    director->runWithScene(scene);
    director->mainLoop(1.f / 60.f);
    for (auto _ : state) {
        director->mainLoop(1.f / 60.f);
        glFinish(); // the software renderer works behind the calls: count the whole frame
    }
    // A rate counter is divided by the elapsed time: 120 iterations in 2 seconds give 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = eng::RenderStats::get()->drawCallsLastFrame();
}

} // namespace

BENCHMARK(BM_MapLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
