#pragma once
#include <benchmark/benchmark.h>

#include "runtime/engine/Director.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/View.h"
#include "runtime/gles/HeadlessContext.h"

// The engine on a 640 x 960 headless surface for one benchmark, drawing or not; torn down at the end.
class HeadlessEngine {
public:
    HeadlessEngine(benchmark::State& state, bool draw) {
        if (draw && !gl.create(640, 960)) {
            state.SkipWithError(gl.error().c_str());
            return;
        }
        eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR);
        eng::View* view = eng::View::shared();
        view->setFrameSize(640, 960);
        view->setCanDraw(draw);
        eng::Director::get()->setView(view);
        eng::RenderStats::get()->reset(); // each case counts its own draw calls
        ready = true;
    }
    ~HeadlessEngine() {
        eng::Director::get()->reset();
        eng::TextureCache::get()->removeAll();
        eng::View::shared()->setCanDraw(false);
    }
    bool ok() const { return ready; }

private:
    gles::HeadlessContext gl;
    bool ready = false;
};
