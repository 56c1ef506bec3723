// 16 emitters of 50 particles each, stepped every frame with drawing off, and drawn headless.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include "bench/HeadlessEngine.h"
#include "runtime/engine/Emitter.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/system/Random.h"

namespace {

// Runs a fixed set of looping emitters through Director frames, first until they are full and then
// under the timer. runParticles does the work for both benchmarks, and its draw flag decides
// whether a GL surface is made and whether each frame waits for glFinish. The particles are
// counted after the loop, to show the load that was really carried.
const int kEmitters = 16;

// Always full: particles live two seconds and are born far faster than they die.
eng::EmitterSettings fullOfFifty() {
    eng::EmitterSettings s;
    s.maxParticles = 50;
    // At 60 frames a second this is about 16 births a frame, so 50 places fill in about 4 frames,
    // while a two-second life frees only some 25 places a second.
    s.emissionRate = 1000.f;
    s.duration = -1.f;
    s.particleLifespan = 2.f;
    s.particleLifespanVariance = 0.5f;
    s.angleVariance = 180.f;
    s.speed = 40.f;
    s.speedVariance = 20.f;
    s.gravity = eng::Point(0, -30);
    s.radialAcceleration = 5.f;
    s.tangentialAcceleration = 10.f;
    s.startParticleSize = 24.f;
    s.finishParticleSize = 4.f;
    s.sourcePositionVariance = eng::Point(8, 8);
    s.startColor = {1, 1, 1, 1};
    s.finishColor = {1, 0.5f, 0.5f, 0};
    return s;
}

void runParticles(benchmark::State& state, bool draw) {
    HeadlessEngine engine(state, draw);
    if (!engine.ok()) return;
    eng::Director* director = eng::Director::get();
    eng::Scene* scene = eng::Scene::create();
    // A fixed seed gives the drawn and undrawn cases the same starting point for their random
    // numbers.
    sys::Random::seed(3);
    eng::Texture* texture = eng::TextureCache::get()->load("particle_rocket_HD.png");
    for (int i = 0; i < kEmitters; ++i) {
        eng::Emitter* e = new eng::Emitter(fullOfFifty());
        e->setTexture(texture, eng::Rect(0, 0, 64, 64));
        // A grid of 4 by 4 over the 640 x 960 surface: emitter 5 is at (240, 360), the last one at
        // (560, 840).
        e->setPosition(80.f + 160.f * (i % 4), 120.f + 240.f * (i / 4));
        scene->addChild(e);
        e->release();
    }
    director->runWithScene(scene);
    for (int i = 0; i < 10; ++i) director->mainLoop(1.f / 60.f); // until every emitter is full
    for (auto _ : state) {
        director->mainLoop(1.f / 60.f);
        if (draw) glFinish(); // the software renderer works behind the calls: count the whole frame
    }
    size_t live = 0;
    // The cast is unchecked and holds because only emitters were added to this scene; full, they
    // give 16 * 50 = 800.
    for (eng::Node* child : scene->getChildren()) live += static_cast<eng::Emitter*>(child)->getParticleCount();
    state.counters["particles"] = static_cast<double>(live);
    state.counters["draw_calls"] = eng::RenderStats::get()->drawCallsLastFrame();
}

void BM_ParticlesStepped(benchmark::State& state) { runParticles(state, false); }
void BM_ParticlesDrawn(benchmark::State& state) { runParticles(state, true); }

} // namespace

BENCHMARK(BM_ParticlesStepped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
