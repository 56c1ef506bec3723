#include "libs/GuiSystem2/GUISystem.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/FrameCover.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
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
        scene = eng::Scene::create();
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
        return texture(name, 2, [rgba](int, int) { return rgba; });
    }
    // A square picture of `side` texels, each as `texel(x, y)` says (rows from the top).
    template <typename Texel>
    eng::Texture* texture(const std::string& name, int side, Texel texel) {
        eng::Image image(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const std::array<uint8_t, 4> rgba = texel(x, y);
                std::copy(rgba.begin(), rgba.end(), image.pixel(x, y));
            }
        EXPECT_TRUE(image.savePng(data.file(name)));
        return eng::TextureCache::get()->load(data.file(name));
    }
    // Clear on the left, opaque green on the right.
    eng::Texture* halfClearTexture() {
        return texture("half.png", 2, [](int x, int) {
            return x == 0 ? std::array<uint8_t, 4>{0, 0, 0, 0} : std::array<uint8_t, 4>{0, 255, 0, 255};
        });
    }
    // A sprite of the scene drawn before the GUI layer (z below it) or after it, filling the box.
    void sceneQuad(Box rect, eng::Texture* texture, int z) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture, eng::Rect(0, 0, 2, 2));
        sprite->setAnchorPoint(eng::Point(0, 0));
        sprite->setPosition(eng::Point(rect.left, rect.top));
        sprite->setScaleX((rect.right - rect.left) / 2);
        sprite->setScaleY((rect.bottom - rect.top) / 2);
        scene->addChild(sprite, z);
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
    eng::Scene* scene = nullptr;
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

// Opaque controls drawn last leave out what lies wholly beneath them; everything else must show as before: what
// is only partly beneath, what is beneath a see-through or faded control, and what is drawn after the controls.
TEST_F(GUISystemDrawTest, AnOpaqueControlHidesOnlyWhatLiesWhollyBeneathIt) {
    eng::Texture* blue = solidTexture("blue.png", {0, 0, 255, 255});
    eng::Texture* white = solidTexture("white.png", {255, 255, 255, 255});
    eng::Texture* yellow = solidTexture("yellow.png", {255, 255, 0, 255});
    eng::Texture* halfClear = halfClearTexture();
    sceneQuad(Box(0, 0, 64, 32), blue, -1);
    sceneQuad(Box(0, 32, 64, 64), white, -1);
    sceneQuad(Box(14, 14, 18, 18), yellow, 1); // after the controls, over the opaque one
    GUIControl* overlay = quad(gui->Root(), Box(0, 0, 64, 64), nullptr);
    overlay->Colour = bytes(0, 0, 0, 128);
    overlay->MakeVisualizeDirty();
    quad(gui->Root(), Box(8, 8, 24, 24), red);
    quad(gui->Root(), Box(40, 8, 56, 24), halfClear);
    GUIControl* faded = quad(gui->Root(), Box(8, 40, 24, 56), red);
    faded->Colour = bytes(128, 128, 128, 128);
    faded->MakeVisualizeDirty();
    runFrames(1);
    const Rgb dimBlue{0, 0, 127}, dimWhite{127, 127, 127};
    const struct {
        int x, y;
        Rgb want;
    } points[] = {
        {20, 20, {255, 0, 0}},   // the opaque control
        {15, 15, {255, 255, 0}}, // drawn after it
        {4, 16, dimBlue},        // the sprite partly beneath it, and the overlay, beside it
        {30, 16, dimBlue},
        {16, 28, dimBlue},
        {16, 4, dimBlue},
        {41, 16, dimBlue},       // under the see-through half
        {55, 16, {0, 255, 0}},   // its opaque half
        {16, 48, {191, 63, 63}}, // faded red over the dimmed white
        {40, 48, dimWhite},
    };
    for (const auto& p : points) expectColour(p.x, p.y, p.want);
}

// The boxes a frame's opaque controls fill, given before the scene is drawn: only a control that replaces every
// pixel of the box with an opaque one gives one, and only the pixels whose centres it covers.
TEST_F(GUISystemDrawTest, OnlyOpaqueUprightControlsCoverTheFrameAndOnlyThePixelsTheyFill) {
    // Opaque blue but for clear corners of 4 x 4 texels, as a panel with rounded corners.
    eng::Texture* rounded = texture("rounded.png", 64, [](int x, int y) {
        const bool corner = (x < 4 || x >= 60) && (y < 4 || y >= 60);
        return corner ? std::array<uint8_t, 4>{0, 0, 0, 0} : std::array<uint8_t, 4>{0, 0, 255, 255};
    });
    eng::Texture* halfClear = halfClearTexture();
    struct Case {
        const char* what;
        Box rect;
        eng::Texture* texture;
        int alpha;
        float rotation;
        bool clipped; // inside a clipping container of (16, 16) to (48, 48); the rectangle is then the container's
        bool covers;
        Box within;   // the box given lies inside this one
        Box contains; // and holds this one
    };
    const Case cases[] = {
        {"plain colour", Box(8, 8, 24, 24), nullptr, 255, 0, false, true, Box(8, 8, 24, 24), Box(8, 8, 24, 24)},
        {"opaque picture", Box(8, 8, 24, 24), red, 255, 0, false, true, Box(8, 8, 24, 24), Box(8, 8, 24, 24)},
        {"between pixels", Box(8.3f, 8.7f, 23.6f, 24.4f), nullptr, 255, 0, false, true, Box(8, 9, 24, 24),
         Box(8, 9, 24, 24)},
        {"a clear texel", Box(8, 8, 24, 24), halfClear, 255, 0, false, false, Box(), Box()},
        {"faded", Box(8, 8, 24, 24), nullptr, 254, 0, false, false, Box(), Box()},
        {"turned", Box(8, 8, 24, 24), nullptr, 255, 30, false, false, Box(), Box()},
        {"clipped", Box(-16, -16, 48, 48), nullptr, 255, 0, true, true, Box(16, 16, 48, 48), Box(16, 16, 48, 48)},
        {"rounded corners", Box(0, 0, 64, 64), rounded, 255, 0, false, true, Box(4, 4, 60, 60), Box(16, 16, 48, 48)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (GUIControl* old : owned) delete old;
        owned.clear();
        GUIControl* parent = gui->Root();
        if (c.clipped) {
            parent = quad(gui->Root(), Box(16, 16, 48, 48), nullptr);
            parent->clipChildren = true;
            parent->Colour = bytes(0, 0, 0, 0);
            parent->MakeVisualizeDirty();
        }
        GUIControl* control = quad(parent, c.rect, c.texture);
        control->Colour = bytes(c.alpha, c.alpha, c.alpha, c.alpha);
        control->Rotation = c.rotation;
        control->MakeVisualizeDirty();
        runFrames(1);
        eng::FrameCover cover;
        gui->coverFrame(&cover);
        const std::vector<eng::FrameCover::Box>& boxes = cover.getBoxes();
        ASSERT_EQ(boxes.size(), c.covers ? 1u : 0u);
        if (!c.covers) continue;
        const eng::FrameCover::Box& b = boxes[0];
        EXPECT_GE(b.minX, c.within.left);
        EXPECT_GE(b.minY, c.within.top);
        EXPECT_LE(b.maxX, c.within.right);
        EXPECT_LE(b.maxY, c.within.bottom);
        EXPECT_LE(b.minX, c.contains.left);
        EXPECT_LE(b.minY, c.contains.top);
        EXPECT_GE(b.maxX, c.contains.right);
        EXPECT_GE(b.maxY, c.contains.bottom);
    }
}

} // namespace
