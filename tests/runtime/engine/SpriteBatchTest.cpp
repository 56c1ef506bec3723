/*
 * Checks that a SpriteBatch draws its sprites, nested ones included, with a single draw call, and
 * that the right pixels result. SetUp starts a 64 x 64 GL view, writes a two-texel picture, loads
 * it as the batch's texture and hangs the batch in the running scene. Tests add sprites cut from
 * that texture, run a frame, and then read both RenderStats and the frame.
 */
#include "runtime/engine/SpriteBatch.h"

#include <gtest/gtest.h>

#include "runtime/engine/Director.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/Texture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// A 2x1 picture: red, then green.
std::string writeRedGreen(const TempDir& dir) {
    eng::Image image(2, 1);
    const uint8_t red[4] = {255, 0, 0, 255}, green[4] = {0, 255, 0, 255};
    std::copy(red, red + 4, image.pixel(0, 0));
    std::copy(green, green + 4, image.pixel(1, 0));
    const std::string path = dir.file("redgreen.png");
    EXPECT_TRUE(image.savePng(path));
    return path;
}

class SpriteBatchTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(startGL(64, 64));
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
        batch = eng::SpriteBatch::create(writeRedGreen(data), 150);
        ASSERT_NE(batch, nullptr);
        // Without nearest sampling a texel stretched to 8 points would blend with its neighbour,
        // and the exact colour checks would fail.
        batch->getTexture()->setParameters(0x2600 /*NEAREST*/, 0x2600, 0x812F, 0x812F);
        scene->addChild(batch);
    }
    // Sprite of one texel, 8 points square, with its corner at (x, y).
    eng::Sprite* cell(int texel, float x, float y) {
        // Sprites take the batch's own texture, since one draw call can use just one picture here.
        // Texel 0 is red and texel 1 green.
        eng::Sprite* s = eng::Sprite::createWithTexture(batch->getTexture(), eng::Rect(texel, 0, 1, 1));
        s->setAnchorPoint(eng::Point(0, 0));
        s->setScale(8);
        s->setPosition(x, y);
        return s;
    }
    // Image rows count from the top and sprite positions from the bottom, so y 4 reads row 59 of
    // the 64.
    const uint8_t* pixel(const eng::Image& frame, int x, int yFromBottom) { return frame.pixel(x, 63 - yFromBottom); }

    eng::Scene* scene = nullptr;
    eng::SpriteBatch* batch = nullptr;
};

TEST_F(SpriteBatchTest, DrawsAllItsSpritesInOneCall) {
    // A checkerboard of 64 cells, red where column + row is even.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) batch->addChild(cell((col + row) % 2, col * 8.f, row * 8.f));
    runFrames(1);
    EXPECT_EQ(eng::RenderStats::get()->drawCallsLastFrame(), 1u);
    const eng::Image frame = gl.readFrame();
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            // Adding 4 reads the middle of an 8-point cell, away from its edges.
            const uint8_t* p = pixel(frame, col * 8 + 4, row * 8 + 4);
            const bool red = (col + row) % 2 == 0;
            EXPECT_EQ(p[0], red ? 255 : 0) << col << "," << row;
            EXPECT_EQ(p[1], red ? 0 : 255) << col << "," << row;
        }
}

TEST_F(SpriteBatchTest, NestedSpritesFollowTheirParentAndHiddenOnesAreSkipped) {
    eng::Sprite* body = cell(0, 8, 8);
    // The eye sets no scale, as it inherits the body's 8. Its corner is at 8 + 2 * 8 = 24, so it
    // covers x 24 to 32 and the check at (28, 12) hits its middle.
    eng::Sprite* eye = eng::Sprite::createWithTexture(batch->getTexture(), eng::Rect(1, 0, 1, 1));
    eye->setAnchorPoint(eng::Point(0, 0));
    eye->setPosition(2, 0); // in the body's space: 16 points further right
    body->addChild(eye);
    eng::Sprite* hidden = cell(1, 40, 40);
    hidden->setVisible(false);
    batch->addChild(body);
    batch->addChild(hidden);
    runFrames(1);
    EXPECT_EQ(eng::RenderStats::get()->drawCallsLastFrame(), 1u);
    const eng::Image frame = gl.readFrame();
    EXPECT_EQ(pixel(frame, 12, 12)[0], 255);
    EXPECT_EQ(pixel(frame, 28, 12)[1], 255);
    // The hidden green cell would cover 40 to 48 on both axes, so any green here means it was
    // drawn.
    EXPECT_EQ(pixel(frame, 44, 44)[1], 0);
}

TEST_F(SpriteBatchTest, AnEmptyBatchDrawsNothingAndAMissingFileGivesNone) {
    runFrames(1);
    // With no sprites the batch must skip its draw call altogether, not issue an empty one.
    EXPECT_EQ(eng::RenderStats::get()->drawCallsLastFrame(), 0u);
    LogCapture log;
    EXPECT_EQ(eng::SpriteBatch::create("no-such-atlas.png", 150), nullptr);
}

} // namespace
