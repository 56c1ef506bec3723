#include "libs/GuiSystem2/GUISystem.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Colours.h"
#include "tests/support/LogCapture.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A GUI layer running in a 64 x 64 headless frame; pixels are read back at chosen points.
class GUISystemDrawTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(startGL(64, 64));
        eng::Scene* scene = eng::Scene::create();
        gui = new GUISystem();
        scene->addChild(gui);
        eng::Director::get()->runWithScene(scene);
        red = solidTexture("red.png", {255, 0, 0, 255});
        green = solidTexture("green.png", {0, 255, 0, 255});
    }
    void TearDown() override {
        for (GUIControl* c : owned) delete c;
        gui->release();
        EngineFixture::TearDown();
        delete Globals::I();
    }
    eng::Texture* solidTexture(const std::string& name, std::array<uint8_t, 4> rgba) {
        eng::Image image(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) std::copy(rgba.begin(), rgba.end(), image.pixel(x, y));
        EXPECT_TRUE(image.savePng(data.file(name)));
        return eng::TextureCache::get()->load(data.file(name));
    }
    GUIControl* quad(GUIControl* parent, Box rect, eng::Texture* texture) {
        auto* c = new GUIControl();
        c->Position = Vector2(rect.left, rect.top);
        c->Size = Vector2(rect.right - rect.left, rect.bottom - rect.top);
        c->Texture = texture;
        c->Parent = parent;
        owned.push_back(c);
        return c;
    }
    // GUI space has y up; the read-back image has rows from the top.
    Rgb at(int x, int yUp) {
        const eng::Image frame = gl.readFrame();
        const uint8_t* p = frame.pixel(x, 63 - yUp);
        return {p[0], p[1], p[2]};
    }
    void expectColour(int x, int yUp, Rgb want) {
        const Rgb got = at(x, yUp);
        EXPECT_NEAR(got.r, want.r, 3) << x << "," << yUp;
        EXPECT_NEAR(got.g, want.g, 3) << x << "," << yUp;
        EXPECT_NEAR(got.b, want.b, 3) << x << "," << yUp;
    }
    GUISystem* gui = nullptr;
    eng::Texture* red = nullptr;
    eng::Texture* green = nullptr;
    std::vector<GUIControl*> owned;
};

TEST_F(GUISystemDrawTest, TexturedAndPlainColouredQuads) {
    quad(gui->Root(), Box(0, 0, 32, 64), red);
    GUIControl* plain = quad(gui->Root(), Box(32, 0, 64, 32), nullptr);
    plain->Colour = bytes(0, 0, 255, 255);
    plain->MakeVisualizeDirty();
    runFrames(1);
    expectColour(10, 10, {255, 0, 0});
    expectColour(48, 10, {0, 0, 255});
    expectColour(48, 50, {0, 0, 0});
}

TEST_F(GUISystemDrawTest, OpacityTintAndVisibility) {
    GUIControl* c = quad(gui->Root(), Box(0, 0, 64, 64), green);
    c->Colour = bytes(128, 128, 128, 128); // premultiplied half green
    c->MakeVisualizeDirty();
    runFrames(1);
    expectColour(20, 20, {0, 128, 0});
    c->Visible = false;
    runFrames(1);
    expectColour(20, 20, {0, 0, 0});
}

TEST_F(GUISystemDrawTest, AClipContainerCutsItsChildrenToItsRectangle) {
    GUIControl* clip = quad(gui->Root(), Box(16, 16, 48, 48), nullptr);
    clip->clipChildren = true;
    clip->TextureBox = Box(0, 0, 0, 0);
    clip->Colour = bytes(0, 0, 0, 0); // its own quad does not show
    clip->MakeVisualizeDirty();
    quad(clip, Box(-16, -16, 48, 48), red); // reaches over the whole frame
    GUIControl* after = quad(gui->Root(), Box(0, 0, 8, 8), red);
    runFrames(1);
    expectColour(32, 32, {255, 0, 0});
    expectColour(5, 40, {0, 0, 0});  // outside the clip rectangle
    expectColour(4, 4, {255, 0, 0}); // drawn after the container: not clipped
    (void)after;
}

TEST_F(GUISystemDrawTest, BatchesFollowTextureAndClipChanges) {
    for (int i = 0; i < 200; ++i) quad(gui->Root(), Box(i % 60, i / 4, i % 60 + 4, i / 4 + 4), red);
    runFrames(1);
    EXPECT_EQ(gui->GetDrawCallsLastFrame(), 1);
    EXPECT_EQ(eng::RenderStats::get()->drawCallsLastFrame(), 1u);
    quad(gui->Root(), Box(0, 0, 4, 4), green);
    quad(gui->Root(), Box(0, 0, 4, 4), red);
    runFrames(1);
    EXPECT_EQ(gui->GetDrawCallsLastFrame(), 3);
    GUIControl* clip = quad(gui->Root(), Box(0, 0, 10, 10), red);
    clip->clipChildren = true;
    quad(clip, Box(0, 0, 4, 4), red);
    quad(gui->Root(), Box(0, 0, 4, 4), red);
    runFrames(1);
    EXPECT_EQ(gui->GetDrawCallsLastFrame(), 5); // the container opens one, the control after it another
}

TEST_F(GUISystemDrawTest, OffscreenSubtreesAreSkipped) {
    GUIControl* far = quad(gui->Root(), Box(1000, 1000, 1010, 1010), red);
    quad(far, Box(5, 5, 8, 8), green);
    GUIControl* clip = quad(gui->Root(), Box(-100, -100, -90, -90), red);
    clip->clipChildren = true;
    quad(clip, Box(100, 100, 110, 110), green); // would reach into the screen
    runFrames(1);
    EXPECT_EQ(gui->GetDrawCallsLastFrame(), 0);
}

TEST_F(GUISystemDrawTest, AQuadTooLargeForOneBatchIsRefused) {
    struct Huge : GUIControl {
        void Draw() override {
            vertices.assign(GUISystem::kMaxVertices + 4, Vector2(0, 0));
            texCoords.assign(vertices.size(), Vector2(0, 0));
            colours.assign(vertices.size(), GUIColour());
            indices.assign(6, 0);
        }
    };
    auto* huge = new Huge();
    huge->Size = Vector2(10, 10);
    huge->Parent = gui->Root();
    owned.push_back(huge);
    LogCapture log;
    runFrames(1);
    EXPECT_TRUE(log.contains("does not fit one batch"));
    EXPECT_EQ(gui->GetDrawCallsLastFrame(), 0);
}

TEST_F(GUISystemDrawTest, DeletingTheControlThatOpenedABatchDropsItFromThePool) {
    GUIControl* first = quad(gui->Root(), Box(0, 0, 4, 4), red);
    quad(gui->Root(), Box(0, 0, 4, 4), green);
    runFrames(1);
    EXPECT_EQ(gui->GetRenderCallPoolSize(), 2);
    gui->ntf_guicontrol_deleted(first);
    EXPECT_EQ(gui->GetRenderCallPoolSize(), 1);
    runFrames(1);
    EXPECT_EQ(gui->GetRenderCallPoolSize(), 2);
}

} // namespace
