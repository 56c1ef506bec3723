// Frames per second of the engine stand-in moving many sprites headless, with drawing on and off: both cases run
// the same actions every frame, so the difference is the drawing.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include "bench/HeadlessEngine.h"
#include "runtime/engine/Chain.h"
#include "runtime/engine/Glide.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/system/Random.h"

namespace {

using eng::Chain;
using eng::Glide;
using eng::Loop;

void runSprites(benchmark::State& state, bool draw) {
    HeadlessEngine engine(state, draw);
    if (!engine.ok()) return;
    eng::Director* director = eng::Director::get();
    eng::Scene* scene = eng::Scene::create();
    sys::Random::seed(3);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        eng::Sprite* s = eng::Sprite::create("Icon.png");
        s->setPosition(static_cast<float>(sys::Random::next48() % 640), static_cast<float>(sys::Random::next48() % 960));
        s->setRotation(static_cast<float>(i % 360));
        s->setOpacity(200);
        s->startAction(Loop::create(Chain::create({Glide::create(0.5f, {40, 0}), Glide::create(0.5f, {-40, 0})})));
        scene->addChild(s);
    }
    director->runWithScene(scene);
    director->mainLoop(1.f / 60.f);
    for (auto _ : state) {
        director->mainLoop(1.f / 60.f);
        if (draw) glFinish(); // the software renderer works behind the calls: count the whole frame
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = eng::RenderStats::get()->drawCallsLastFrame();
}

void BM_SpritesDrawn(benchmark::State& state) { runSprites(state, true); }
void BM_SpritesDrawingOff(benchmark::State& state) { runSprites(state, false); }

} // namespace

BENCHMARK(BM_SpritesDrawn)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpritesDrawingOff)->Arg(1000)->Unit(benchmark::kMicrosecond);
