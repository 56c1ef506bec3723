/*
 * Tests GUISkin, which joins an atlas texture, a table of named rectangles within it and a set of
 * named fonts. Load fills in texture and table, after which rectangles come back as fractions of
 * the texture and sizes in pixels divided by a scale factor. The tests also follow ownership: the
 * skin shares the texture with the engine's cache and lets go of it on Clear or destruction. The
 * blank atlas image is written once for the suite, while each test gets its own skin.
 */
#include "libs/GuiSystem2/GUISkin.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/Texture.h"
#include "runtime/engine/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kAtlasXml = std::string(TOVIK_FIXTURES_DIR) + "/gui_atlas.xml";
const std::string kFontFile = std::string(TOVIK_FIXTURES_DIR) + "/gui_font.fnt";
const Vector2 kNominal(2048, 2048);

class GUISkinTest : public EngineFixture {
protected:
    // One blank 2048 x 2048 atlas image for the whole suite: writing it takes a moment.
    static void SetUpTestSuite() {
        folder = new TempDir();
        eng::Image(2048, 2048).savePng(texturePath());
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    // Valid only between the suite's set-up and tear-down, as it needs the folder.
    static std::string texturePath() { return folder->file("atlas.png"); }

    // Both skins drop their textures while the engine is still up. The global one has to be
    // cleared by hand because it outlives the test.
    void TearDown() override {
        skin.reset();
        GUISkin::Skin()->Clear();
        delete UtilityController::I();
        delete AndroidUtility::I();
        EngineFixture::TearDown();
    }

    // The final false turns mipmaps off, and the tests using this helper run without starting GL.
    bool load() { return skin->Load(texturePath(), kAtlasXml, kNominal, false); }

    static TempDir* folder;
    // Held by pointer so that a test can destroy the skin early and look at what remains.
    std::unique_ptr<GUISkin> skin = std::make_unique<GUISkin>();
    LogCapture log;
};

TempDir* GUISkinTest::folder = nullptr;

void expectBox(const Box& actual, const Box& expected) {
    EXPECT_FLOAT_EQ(actual.left, expected.left);
    EXPECT_FLOAT_EQ(actual.top, expected.top);
    EXPECT_FLOAT_EQ(actual.right, expected.right);
    EXPECT_FLOAT_EQ(actual.bottom, expected.bottom);
}

TEST_F(GUISkinTest, LoadsTheTextureAndTheTable) {
    ASSERT_TRUE(load());
    ASSERT_NE(skin->Texture(), nullptr);
    EXPECT_EQ(skin->Texture()->pixelWidth(), 2048);
    EXPECT_EQ(eng::TextureCache::get()->getDefaultAlphaFormat(), eng::PixelFormat::RGBA8888);
    expectBox(skin->Rect("example"), Box(0, 0.5f, 0.25f, 0.625f));
    expectBox((*skin)["example"], Box(0, 0.5f, 0.25f, 0.625f));
    EXPECT_TRUE(skin->Atlas()->Has("menu/button"));
}

// Pulling each side in by half a texel keeps linear filtering from mixing in neighbouring
// pictures. A second argument sets the inset in texels per axis, so (2, 4) moves the left side by
// 2 / 2048.
TEST_F(GUISkinTest, HardEdgesKeepHalfATexelClear) {
    ASSERT_TRUE(load());
    const float texel = 1.f / 2048.f;
    expectBox(skin->RectHardEdge("example"), Box(0.5f * texel, 0.5f + 0.5f * texel, 0.25f - 0.5f * texel,
                                                 0.625f - 0.5f * texel));
    expectBox(skin->RectHardEdge("example", Vector2(2, 4)), Box(2 * texel, 0.5f + 4 * texel, 0.25f - 2 * texel,
                                                                0.625f - 4 * texel));
}

TEST_F(GUISkinTest, SizesFollowTheTextureAndTheAtlasScaleFactor) {
    ASSERT_TRUE(load());
    EXPECT_EQ(skin->SizeFromRect("menu/button"), Vector2(256, 128));
    skin->setAtlasScaleFactor(0.95f);
    const Vector2 scaled = skin->SizeFromRect("menu/button");
    // The factor divides the size: 256 / 0.95 is about 269.47 and 128 / 0.95 about 134.74. Zero
    // would therefore make it infinite, and a refused factor leaves 0.95 in force.
    EXPECT_NEAR(scaled.x, 269.47f, 0.01f);
    EXPECT_NEAR(scaled.y, 134.74f, 0.01f);
    EXPECT_NEAR(skin->SizeFromRect(Box(0, 0, 0.5f, 0.25f)).x, 1024 / 0.95f, 0.01f);
    skin->setAtlasScaleFactor(0.f); // refused: sizes stay finite
    EXPECT_NEAR(skin->SizeFromRect("menu/button").x, 269.47f, 0.01f);
    EXPECT_TRUE(log.contains("GUISkin::setAtlasScaleFactor the factor must be positive"));
}

TEST_F(GUISkinTest, AMissingTextureKeepsWhatTheSkinHad) {
    ASSERT_TRUE(load());
    eng::Texture* before = skin->Texture();
    // A failed load returns false before anything is replaced, so both the old texture and the old
    // table stay usable.
    EXPECT_FALSE(skin->Load("no such atlas.png", kAtlasXml, kNominal, false));
    EXPECT_EQ(skin->Texture(), before);
    EXPECT_TRUE(skin->Atlas()->Has("example"));
}

TEST_F(GUISkinTest, TheSkinHoldsItsTextureWhileItShowsIt) {
    ASSERT_TRUE(load());
    eng::Texture* texture = skin->Texture();
    // One reference belongs to the cache and one to the skin. That second one keeps the texture
    // readable after the cache is emptied.
    EXPECT_EQ(texture->refCount(), 2);
    eng::TextureCache::get()->removeAll();
    EXPECT_EQ(texture->pixelHeight(), 2048);
    // Gives up the last reference, so the local texture pointer must not be used from here on.
    skin->Clear();
    EXPECT_EQ(skin->Texture(), nullptr);
    EXPECT_EQ(skin->Atlas()->Count(), 0);
    // Without a texture there are no pixels to measure, and the size is zero.
    EXPECT_EQ(skin->SizeFromRect(Box(0, 0, 1, 1)), Vector2(0, 0));
}

TEST_F(GUISkinTest, ClearingRemovesTheTextureFromTheCache) {
    ASSERT_TRUE(load());
    const size_t cached = eng::TextureCache::get()->size();
    skin.reset();
    // Destroying the skin also takes its texture out of the cache, which would otherwise keep it
    // in memory.
    EXPECT_EQ(eng::TextureCache::get()->size(), cached - 1);
}

TEST_F(GUISkinTest, MipmapsWithAContext) {
    ASSERT_TRUE(startGL());
    ASSERT_TRUE(skin->Load(texturePath(), kAtlasXml, kNominal, true));
    // A name other than 0 means that a GL texture object was really made.
    EXPECT_NE(skin->Texture()->glName(), 0u);
}

TEST_F(GUISkinTest, FontsByNameKeepTheFirstOfAName) {
    EXPECT_TRUE(skin->AddFont("plain", kFontFile, "font page"));
    // A name already taken is refused, so the first font and its rectangle name stay in place.
    EXPECT_FALSE(skin->AddFont("plain", "other.fnt", "other page"));
    GUIFont* font = skin->GetFont("plain");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getAtlasRectName(), "font page");
    EXPECT_EQ(font->getGlyphCount(), 5);
    EXPECT_EQ(skin->GetFont("other"), nullptr);
}

TEST_F(GUISkinTest, TheGlobalSkinIsOneSkin) {
    GUISkin* global = GUISkin::Skin();
    EXPECT_EQ(GUISkin::Skin(), global);
    ASSERT_TRUE(global->Load(texturePath(), kAtlasXml, kNominal, false));
    // The load went through the stored pointer, yet a fresh call to Skin sees its result.
    EXPECT_EQ(GUISkin::Skin()->SizeFromRect("menu/button"), Vector2(256, 128));
}

} // namespace
