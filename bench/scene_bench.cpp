// The game scene's load from the start screen's swipe to the first playable frame, and one frame of play
// headless at 640 x 960 with drawing off.
#include <benchmark/benchmark.h>

#include "bench/HeadlessEngine.h"
#include "game/core/Cleanup.h"
#include "game/core/SceneController.h"
#include "game/core/Scene_game.h"
#include "runtime/engine/Scene.h"

namespace {

void frame() { eng::Director::get()->mainLoop(1.f / 60.f); }

// Asks for the game scene, as the swipe does, and runs frames until its load has ended.
Scene_game* loadGameScene() {
    SceneController::I()->runScene(SCENES::SCENE_GAME);
    frame();
    auto* game = dynamic_cast<Scene_game*>(eng::Director::get()->getRunningScene()->getChildren().at(0));
    while (game && game->isLoading()) frame();
    return game;
}

// Leaves the game as the pause menu does, so that the next load starts afresh.
void leaveGameScene() {
    Cleanup::I()->cleanupRunningGame3();
    eng::Director::get()->reset();
    eng::ReleasePool::get()->drain();
}

void BM_GameSceneLoad(benchmark::State& state) {
    HeadlessEngine engine(state, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadGameScene());
        state.PauseTiming();
        leaveGameScene();
        state.ResumeTiming();
    }
}

void BM_GameSceneFrame(benchmark::State& state) {
    HeadlessEngine engine(state, false);
    eng::Director::get()->setDrawingEnabled(false);
    if (!loadGameScene()) state.SkipWithError("no game scene");
    for (auto _ : state) frame();
    leaveGameScene();
}

} // namespace

BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);
