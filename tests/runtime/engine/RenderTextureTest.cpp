/*
 * Checks drawing into a RenderTexture by reading pixels back from the texture, the screen and a
 * saved file. What is visited between begin and end should land in the texture, and after end the
 * screen is the target again. Without GL the object still exists, but reports that it cannot draw
 * and yields a transparent image.
 */
#include "runtime/engine/RenderTexture.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/Texture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class RenderTextureTest : public EngineFixture {
protected:
    // A 16 x 16 sprite of one colour in the middle of the 64 x 64 view.
    eng::Sprite* square(uint8_t r, uint8_t g, uint8_t b) {
        eng::Image image(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                uint8_t* p = image.pixel(x, y);
                p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
            }
        auto* texture = new eng::Texture(image, eng::PixelFormat::RGBA8888, "square");
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture, eng::Rect(0, 0, 16, 16));
        // The sprite keeps its own reference to the texture, so the one from new can go.
        texture->release();
        sprite->setPosition(32, 32);
        return sprite;
    }
    static void expectColour(const eng::Image& image, int x, int y, int r, int g, int b, int a) {
        const uint8_t* p = image.pixel(x, y);
        EXPECT_NEAR(p[0], r, 3) << x << "," << y;
        EXPECT_NEAR(p[1], g, 3) << x << "," << y;
        EXPECT_NEAR(p[2], b, 3) << x << "," << y;
        EXPECT_NEAR(p[3], a, 3) << x << "," << y;
    }
};

TEST_F(RenderTextureTest, WhatIsDrawnBetweenBeginAndEndGoesIntoTheTextureNotOnTheScreen) {
    ASSERT_TRUE(startGL(64, 64));
    // A blue screen tells an untouched pixel from both the red sprite and the transparent texture.
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    eng::RenderTexture* target = eng::RenderTexture::create(64, 64);
    ASSERT_TRUE(target->canDraw());
    target->begin();
    square(255, 0, 0)->visit();
    target->end();

    expectColour(target->getImage(), 32, 32, 255, 0, 0, 255);
    // The sprite covers 24 to 40 on both axes, so (2, 2) shows the texture's background, which
    // must start out transparent and not take the screen's blue.
    expectColour(target->getImage(), 2, 2, 0, 0, 0, 0);
    const eng::Image screen = gl.readFrame();
    expectColour(screen, 32, 32, 0, 0, 255, 255);

    // Drawing goes to the screen again.
    square(0, 255, 0)->visit();
    expectColour(gl.readFrame(), 32, 32, 0, 255, 0, 255);

    ASSERT_TRUE(target->saveToFile("target.png"));
    eng::Image saved(1, 1);
    ASSERT_TRUE(saved.loadPng(eng::Files::get()->readAll(eng::Files::get()->writablePath() + "/target.png")));
    ASSERT_EQ(saved.width(), 64);
    expectColour(saved, 32, 32, 255, 0, 0, 255);
}

TEST_F(RenderTextureTest, WithoutGLNothingIsDrawnAndTheCopyIsTransparent) {
    // No startGL has run here, so begin and end must be harmless without a context.
    eng::RenderTexture* target = eng::RenderTexture::create(8, 4);
    EXPECT_FALSE(target->canDraw());
    target->begin();
    target->end();
    EXPECT_EQ(target->getImage().width(), 8);
    // The last pixel of an 8 x 4 image, so the copy must have its full size.
    expectColour(target->getImage(), 7, 3, 0, 0, 0, 0);
    EXPECT_TRUE(target->saveToFile("blank.png"));
    const LogCapture log;
    // An empty name is refused with a logged message and a false result, while the blank image
    // itself could be saved just before.
    EXPECT_FALSE(target->saveToFile(""));
    EXPECT_TRUE(log.contains("RenderTexture: cannot save"));
}

} // namespace
