// CPU time of one GUI frame (update and batched drawing) for a tree of 500 controls on one atlas,
// and the GL draw calls it takes.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>
#include <vector>

#include "game/core/Globals.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "bench/HeadlessEngine.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TextureCache.h"

namespace {

// Times whole Director frames over a GUISystem whose controls Tree builds and deletes. runGui
// opens a drawing engine, hangs the system in a scene, lets build() fill it and runs one frame
// untimed before the loop. The two benchmarks share all of this and differ only in whether the top
// control is moved before each frame. The tree must be gone before Globals is deleted, hence the
// inner block in runGui.
struct Tree {
    GUISystem* gui = nullptr;
    GUIFont font;
    std::vector<GUIControl*> controls;
    GUIControl* mover = nullptr;

    // 400 images and 100 labels in 4 clip boxes and the open root.
    void build(eng::Texture* atlas) {
        font.Load(TOVIK_FIXTURES_DIR "/gui_font.fnt");
        mover = make(new GUIControl(), gui->Root(), 0, 0, 640, 960, atlas);
        mover->NoSelfDraw = true;
        GUIControl* parents[5] = {mover};
        for (int c = 1; c < 5; ++c) {
            parents[c] = make(new GUIControl(), mover, (c - 1) * 160.f, 600, 150, 300, atlas);
            parents[c]->clipChildren = true;
        }
        for (int i = 0; i < 500; ++i) {
            // Every fifth control goes to the same parent: i % 5 == 0 lands in the open mover, 1
            // to 4 in the clip boxes. Labels are the i % 5 == 4 case, so all 100 sit in the last
            // box.
            GUIControl* parent = parents[i % 5];
            const float x = static_cast<float>((i * 37) % 600), y = static_cast<float>((i * 53) % 900);
            if (i % 5 == 4) {
                auto* label = new GUILabel(true);
                label->Font = &font;
                label->FontSize = 20;
                label->Text = "ABCD";
                make(label, parent, x, y, 120, 30, atlas);
            } else {
                GUIControl* image = make(new GUIControl(), parent, x, y, 40, 40, atlas);
                image->TextureBox = Box(0.1f, 0.1f, 0.2f, 0.2f);
            }
        }
    }
    GUIControl* make(GUIControl* c, GUIControl* parent, float x, float y, float w, float h, eng::Texture* t) {
        c->Position = Vector2(x, y);
        c->Size = Vector2(w, h);
        c->Texture = t;
        c->Parent = parent;
        controls.push_back(c);
        return c;
    }
    // Parents are recorded before their children, so walking backwards deletes each child before
    // its parent.
    ~Tree() {
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) delete *it;
    }
};

void runGui(benchmark::State& state, bool moving) {
    HeadlessEngine engine(state, true);
    if (!engine.ok()) return;
    eng::Director* director = eng::Director::get();
    {
        Tree tree;
        eng::Scene* scene = eng::Scene::create();
        tree.gui = new GUISystem();
        scene->addChild(tree.gui);
        tree.gui->release();
        tree.build(eng::TextureCache::get()->load("Default_frondel_retina.png"));
        director->runWithScene(scene);
        director->mainLoop(1.f / 60.f);
        // Waits for the first frame's GL work, so that it does not run on into the timed loop.
        glFinish();
        float offset = 0;
        for (auto _ : state) {
            // Steps x through 1, 2, up to 11, then 0 and round again, so the position differs from
            // the last frame's every time.
            if (moving) tree.mover->Position = Vector2(offset = offset > 10 ? 0 : offset + 1, 0);
            director->mainLoop(1.f / 60.f);
        }
        // Read before the reset below, which takes the scene down.
        state.counters["draw_calls"] = tree.gui->GetDrawCallsLastFrame();
        director->reset();
    }
    delete Globals::I();
}

void BM_GuiFrameStatic(benchmark::State& state) { runGui(state, false); }
void BM_GuiFrameWholeTreeMoving(benchmark::State& state) { runGui(state, true); }

} // namespace

BENCHMARK(BM_GuiFrameStatic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuiFrameWholeTreeMoving)->Unit(benchmark::kMicrosecond);
