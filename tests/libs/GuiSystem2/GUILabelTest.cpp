/*
 * Follows a GUILabel from text to pixels: when it lays its letters out, how they map onto the
 * font's part of an atlas, and how they look once drawn. Changing the text or size only marks the
 * layout as out of date; reading the bounds, or calling CreateText, does the work. The Created
 * event marks each finished layout, and the fixture counts these to catch needless ones. The last
 * test starts GL and reads the frame back.
 */
#include "libs/GuiSystem2/GUILabel.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TextureCache.h"
#include "tests/support/EngineFixture.h"

namespace {

// The fixture font: base 32; "A" and "B" are 16 x 32, kerned to 18 apart.
class GUILabelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        font.Load(TOVIK_FIXTURES_DIR "/gui_font.fnt");
        label.Font = &font;
        label.FontSize = 32;
        label.Size = Vector2(100, 50);
        label.Created += event_handler(this, &GUILabelTest::onCreated);
    }
    void TearDown() override {
        // The label is a member and outlives this method, so the handler is removed before the
        // engine goes down.
        label.Created -= event_handler(this, &GUILabelTest::onCreated);
        EngineFixture::TearDown();
    }
    void onCreated(bool) { ++layouts; }
    // Declared before the label, which keeps a pointer to it, so the font is destroyed after the
    // label.
    GUIFont font;
    GUILabel label{true};
    int layouts = 0;
};

TEST_F(GUILabelTest, LaysOutLazilyOncePerChange) {
    label.Text = "AB";
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(label.BoundingSize.GetValue(), Box(0, 0, 34, 50)); // a label's own extent is its text
    EXPECT_EQ(layouts, 1);
    // The text is 18 + 16 = 34 wide and hangs from the top of the 50 high label, so it starts at
    // 50 - 32 = 18.
    EXPECT_EQ(label.GetTextBounds(), Box(0, 18, 34, 50));
    label.Text = "AB"; // the same text: nothing to do
    label.CustomBoundingBox();
    EXPECT_EQ(layouts, 1);
    label.Size = Vector2(200, 50);
    label.CustomBoundingBox();
    EXPECT_EQ(layouts, 2);
    label.Text = "";
    label.CustomBoundingBox();
    // An empty text drops the old letters and bounds but does not fire Created, so the count stays
    // at 2.
    EXPECT_EQ(layouts, 2);
    EXPECT_TRUE(label.GetLetters().empty());
    EXPECT_EQ(label.GetTextBounds(), Box(0, 0, 0, 0));
}

TEST_F(GUILabelTest, LettersSampleTheFontPageInsideTheAtlas) {
    label.TextureBox = Box(0.5f, 0.25f, 0.75f, 0.5f); // where the font page lies in the atlas
    label.Text = "A";
    label.CreateText();
    ASSERT_EQ(label.GetLetters().size(), 1u);
    const GUIFont::Letter& a = label.GetLetters()[0];
    // "A" is at (0, 0) 16 x 32 of a 256 x 128 page.
    EXPECT_FLOAT_EQ(a.texLeft, 0.5f);
    // The letter's fraction of the page is scaled by the page's share of the atlas: 16 / 256 of
    // 0.25 is added to 0.5.
    EXPECT_FLOAT_EQ(a.texRight, 0.5f + 16.f / 256.f * 0.25f);
    EXPECT_FLOAT_EQ(a.texTop, 0.25f);
    EXPECT_FLOAT_EQ(a.texBottom, 0.25f + 32.f / 128.f * 0.25f);
    EXPECT_TRUE(label.PassThrough.Get());
}

TEST_F(GUILabelTest, WithoutAFontNothingIsLaidOut) {
    GUILabel bare(true);
    bare.Text = "AB";
    bare.Size = Vector2(100, 50);
    EXPECT_EQ(bare.CustomBoundingBox(), Box(0, 0, 0, 0));
    EXPECT_TRUE(bare.GetLetters().empty());
}

TEST_F(GUILabelTest, GlyphsAreDrawnInTheLabelsColour) {
    ASSERT_TRUE(startGL(64, 64));
    eng::Image white(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = white.pixel(x, y);
            // An all-white texture leaves the label's colour as the only source of tint in the
            // frame.
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    ASSERT_TRUE(white.savePng(data.file("white.png")));
    eng::Scene* scene = eng::Scene::create();
    auto* gui = new GUISystem();
    scene->addChild(gui);
    eng::Director::get()->runWithScene(scene);
    label.Texture = eng::TextureCache::get()->load(data.file("white.png"));
    label.Text = "AB";
    label.Size = Vector2(64, 32);
    label.Colour = GUIColour(static_cast<unsigned char>(255), 0, 0);
    // A new colour does not rebuild the vertices by itself, so the label is marked here.
    label.MakeVisualizeDirty();
    label.Parent = gui->Root();
    runFrames(1);
    const eng::Image frame = gl.readFrame();
    // Image rows count from the top, while the label's y goes up: in a frame 64 high, y 16 is row
    // 47.
    auto red = [&](int x, int yUp) { return frame.pixel(x, 63 - yUp)[0]; };
    EXPECT_GT(red(8, 16), 250);  // inside "A": x 0..16, y 0..32
    EXPECT_LT(red(17, 16), 5);   // the gap before the kerned "B"
    EXPECT_GT(red(25, 16), 250); // inside "B": x 18..34
    EXPECT_LT(red(40, 16), 5);   // after the text
    EXPECT_LT(red(8, 40), 5);    // above it
    EXPECT_EQ(frame.pixel(8, 63 - 16)[1], 0);
    // The label belongs to the fixture and outlives the GUI tree, so it is taken out before the
    // tree is released.
    label.Parent = nullptr;
    gui->release();
    eng::Director::get()->reset();
    delete Globals::I();
}

} // namespace
