/*
 * Draws small pictures through a GL context and compares pixels read back from the frame with the
 * colours that blending, tinting, flipping and cropping should give. The drawing fixture stretches
 * one 2x2 picture over a 64x64 frame, so each source pixel fills a 32x32 block; a test changes the
 * sprite, and the colour check then runs a frame and samples it. The loading fixture starts
 * without a GL context, and the tests that need one start it themselves. Its tests cover failed
 * loads, sizes known without GL, and how the cache shares, drops and reloads textures.
 */
#include "runtime/engine/Sprite.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A 2x2 picture: red, green on the top row; blue, white below.
std::string writeQuadrants(const TempDir& dir) {
    // Index i walks the picture row by row: i % 2 is the column and i / 2 the row, so i = 2 puts
    // blue at (0, 1), below red.
    eng::Image image(2, 2);
    const uint8_t colours[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) std::copy(colours[i], colours[i] + 4, image.pixel(i % 2, i / 2));
    const std::string path = dir.file("quadrants.png");
    // A fatal ASSERT needs a function returning void, so a failed save is only recorded here and
    // the path is returned all the same.
    EXPECT_TRUE(image.savePng(path));
    return path;
}

class SpriteDrawTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // GL has to run before the sprite is made, because a texture loaded without a context
        // knows its size but has no GL name to draw with.
        ASSERT_TRUE(startGL(64, 64));
        eng::Scene* scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
        sprite = eng::Sprite::create(writeQuadrants(data));
        ASSERT_NE(sprite, nullptr);
        // Filtering off so every quadrant is one flat colour.
        sprite->getTexture()->setParameters(0x2600 /*NEAREST*/, 0x2600, 0x812F, 0x812F);
        sprite->setScale(32); // 2x2 pixels to the whole 64x64 frame
        sprite->setPosition(32, 32);
        scene->addChild(sprite);
    }
    // Pixel of the frame in image rows counted from the top.
    Rgb at(int x, int y) {
        // A new frame is drawn on each call, so changes made to the sprite since the last sample
        // show up in the pixels.
        runFrames(1);
        const eng::Image frame = gl.readFrame();
        const uint8_t* p = frame.pixel(x, y);
        // The three colour bytes are copied out because p points into the local frame image. Alpha
        // is left out of the comparison.
        return {p[0], p[1], p[2]};
    }
    void expectColour(int x, int y, Rgb want) {
        const Rgb got = at(x, y);
        // Each channel may be off by 3 of 255, which leaves room for rounding in scaling and
        // blending.
        EXPECT_NEAR(got.r, want.r, 3) << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 3) << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 3) << x << "," << y;
    }
    eng::Sprite* sprite = nullptr;
};

TEST_F(SpriteDrawTest, DrawsTheImageUprightWithFlips) {
    // 16 and 48 are the middles of the two 32-pixel halves, far from the edges where two quadrants
    // meet.
    expectColour(16, 16, {255, 0, 0});
    expectColour(48, 16, {0, 255, 0});
    expectColour(16, 48, {0, 0, 255});
    expectColour(48, 48, {255, 255, 255});
    // A horizontal flip swaps the columns and keeps the rows: the top left turns from red to
    // green, the bottom right from white to blue.
    sprite->setFlipX(true);
    expectColour(16, 16, {0, 255, 0});
    expectColour(48, 48, {0, 0, 255});
}

TEST_F(SpriteDrawTest, OpacityAndColourActOnThePixels) {
    sprite->setOpacity(128);
    expectColour(48, 48, {128, 128, 128}); // half of white over the black clear colour
    sprite->setOpacity(255);
    sprite->setColor({255, 0, 0});
    expectColour(48, 48, {255, 0, 0});
    // The tint multiplies each channel, so pure green under a red tint gives 0 * 255, 255 * 0 and
    // 0 * 0: black.
    expectColour(48, 16, {0, 0, 0});
}

TEST_F(SpriteDrawTest, TextureRectShowsOnePart) {
    sprite->setTextureRect(eng::Rect(1, 1, 1, 1)); // the white pixel
    // The cropped part is one pixel wide, so it takes a scale of 64, not 32, to fill the frame.
    // Samples near two opposite corners show that no other quadrant is left.
    sprite->setScale(64);
    expectColour(5, 5, {255, 255, 255});
    expectColour(60, 60, {255, 255, 255});
}

TEST_F(SpriteDrawTest, HiddenSpritesAreNotDrawn) {
    sprite->setVisible(false);
    expectColour(48, 48, {0, 0, 0});
}

TEST_F(SpriteDrawTest, TranslucentImagesBlendAsPremultiplied) {
    eng::Image image(1, 1);
    // Red comes to 255 * 128/255 + 255 * 127/255 = 255, and green and blue to 0 + 127. If alpha
    // were multiplied in twice, red would fall to about 191, so the red channel tells the two
    // apart.
    const uint8_t halfRed[4] = {255, 0, 0, 128};
    std::copy(halfRed, halfRed + 4, image.pixel(0, 0));
    ASSERT_TRUE(image.savePng(data.file("half-red.png")));
    eng::Sprite* translucent = eng::Sprite::create(data.file("half-red.png"));
    ASSERT_NE(translucent, nullptr);
    translucent->setScale(64);
    translucent->setPosition(32, 32);
    sprite->getParent()->addChild(translucent);
    expectColour(48, 48, {255, 127, 127}); // half red over the white quadrant
}

// A texture made after another was deleted first has the driver let go of the deleted one's storage, by a draw of
// its own: the frame and the arrays a caller had set up for its next draw stay as they were.
TEST_F(SpriteDrawTest, ATextureMadeAfterADeletionLeavesTheFrameAndTheArraysAsTheyWere) {
    runFrames(1);
    const eng::Image before = gl.readFrame();
    (new eng::Texture(eng::Image(4, 4), eng::PixelFormat::RGBA8888, "deleted"))->release();
    static const GLfloat vertices[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static const GLubyte colours[16] = {};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // Two arrays are on and one is off, so code that simply left all of them on, or all of them
    // off, would be noticed.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // Size 3 with a stride of 16 bytes differs from GL's initial 4 and 0. Putting back defaults
    // instead of the caller's own values would therefore fail the checks below.
    glVertexPointer(3, GL_FLOAT, 4 * sizeof(GLfloat), vertices);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
    eng::Texture* made = new eng::Texture(eng::Image(4, 4), eng::PixelFormat::RGBA8888, "made");
    EXPECT_NE(made->glName(), 0u);
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    GLint size = 0, type = 0, stride = 0;
    GLvoid* pointer = nullptr;
    glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &size);
    glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &type);
    glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &stride);
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(type, GL_FLOAT);
    EXPECT_EQ(stride, static_cast<GLint>(4 * sizeof(GLfloat)));
    EXPECT_EQ(pointer, vertices);
    const eng::Image after = gl.readFrame();
    // All 64 * 64 * 4 = 16384 bytes are compared. No frame is run between the two reads, so a
    // difference could only come from deleting and making the textures.
    EXPECT_TRUE(std::equal(before.data(), before.data() + 64 * 64 * 4, after.data()));
    made->release();
    expectColour(16, 16, {255, 0, 0});
    expectColour(48, 48, {255, 255, 255});
}

class TextureLoadTest : public EngineFixture {};

TEST_F(TextureLoadTest, MissingOrCorruptImagesGiveAWarningAndNoTexture) {
    ASSERT_TRUE(startGL());
    // The empty name must fail like a missing file. Each entry is tried through the cache and
    // through a sprite, with a fresh log capture for each file.
    const char* bad[] = {"no-such-file.png", TOVIK_FIXTURES_DIR "/not-a-png.png", TOVIK_FIXTURES_DIR "/truncated.png",
                         ""};
    for (const char* file : bad) {
        LogCapture log;
        EXPECT_EQ(eng::TextureCache::get()->load(file), nullptr) << file;
        EXPECT_EQ(eng::Sprite::create(file), nullptr) << file;
        ASSERT_FALSE(log.lines().empty()) << file;
        EXPECT_EQ(log.lines()[0].tag, "engine");
    }
    // A failed load must leave no entry behind in the cache.
    EXPECT_EQ(eng::TextureCache::get()->size(), 0u);
}

// Without a context only the header is read: what is no PNG still warns, a PNG gives its size.
TEST_F(TextureLoadTest, WithoutGLTheHeaderAloneGivesTheSize) {
    LogCapture log;
    EXPECT_EQ(eng::TextureCache::get()->load(TOVIK_FIXTURES_DIR "/not-a-png.png"), nullptr);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].tag, "engine");
    const eng::Texture* icon = eng::TextureCache::get()->load("Icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixelWidth(), 144);
    EXPECT_EQ(icon->pixelHeight(), 144);
}

TEST_F(TextureLoadTest, CacheSharesRemovesUnusedAndReloads) {
    eng::TextureCache* cache = eng::TextureCache::get();
    eng::Texture* icon = cache->load("Icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->glName(), 0u); // no GL context: size only
    EXPECT_EQ(icon->pixelWidth(), 144);
    EXPECT_EQ(cache->load("Icon.png"), icon);
    // The retained sprite keeps its texture in use while the icon has no user but the cache, so
    // removeUnused drops only the icon. The icon pointer must not be used after that.
    eng::Sprite* holder = eng::Sprite::create("Default_frondel_retina.png");
    holder->retain();
    runFrames(1);
    cache->removeUnused();
    EXPECT_EQ(cache->find("Icon.png"), nullptr);
    EXPECT_NE(cache->find("Default_frondel_retina.png"), nullptr);

    ASSERT_TRUE(startGL());
    cache->reloadAll(); // the context is new: every texture gets a GL name
    EXPECT_NE(holder->getTexture()->glName(), 0u);
    holder->release();
}

TEST_F(TextureLoadTest, DefaultFormatAppliesToImagesWithAlpha) {
    eng::TextureCache* cache = eng::TextureCache::get();
    cache->setDefaultAlphaFormat(eng::PixelFormat::RGBA4444);
    // Every pixel of this picture is opaque, so it is the alpha channel itself, not a translucent
    // pixel, that selects the default alpha format.
    eng::Texture* texture = cache->load(writeQuadrants(data));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelFormat(), eng::PixelFormat::RGBA4444);
    cache->setDefaultAlphaFormat(eng::PixelFormat::RGBA8888);
}

} // namespace
