/*
 * Plays the purchase banner from spawn to removal, once for success and once for failure. The
 * banner is stepped by direct update() calls, while runFrames() lets its slides play out and
 * draws. The test follows the position of the banner's sprite, reads its colour from the drawn
 * frame and finally lets the EntityController remove it.
 */
#include "game/shop/TransactionNotification.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/run/EntityController.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Sprite.h"
#include "tests/game/run/RunFixture.h"

namespace {

// The purchase banner drawn on the game layer of a 320 x 480 frame.
class TransactionNotificationTest : public RunFixture {
protected:
    void SetUp() override {
        // Set ahead of the base SetUp() so that it already holds while that runs; the colour check
        // needs drawn frames.
        drawing = true;
        RunFixture::SetUp();
    }
    // The layer's sprites other than the GUI.
    std::vector<eng::Node*> banners() const {
        std::vector<eng::Node*> found;
        for (eng::Node* child : layer->getChildren())
            if (dynamic_cast<eng::Sprite*>(child)) found.push_back(child);
        return found;
    }
};

TEST_F(TransactionNotificationTest, SlidesInHoldsSlidesOutAndIsDoneAfter204Updates) {
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    struct Case {
        int failed;
        int red, green, blue;
    };
    // The first number goes into the spawn request and selects the look: 0 gives the green banner,
    // 1 the red one.
    for (const Case& c : {Case{0, 30, 150, 60}, Case{1, 170, 30, 30}}) {
        SCOPED_TRACE(c.failed);
        Entity* banner = EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_TRANSACTION, c.failed, "", 0, 0, 0,
                                                                   0, 0);
        ASSERT_NE(banner, nullptr);
        ASSERT_EQ(banners().size(), 1u);
        eng::Node* node = banners().front();
        EXPECT_EQ(node->getZOrder(), 12);

        // In: half a second from below the screen's bottom edge to a fifth of its height.
        banner->update();
        EXPECT_FLOAT_EQ(node->getPosition().y, -0.3f * h);
        // At sixty frames a second, 31 frames are just over the half second of the slide.
        runFrames(31);
        EXPECT_NEAR(node->getPosition().x, 0.5f * w, 0.01f);
        EXPECT_NEAR(node->getPosition().y, 0.2f * h, 0.01f);
        // Near the banner's left end, inside its frame, its own colour shows.
        const float width = 512.f * node->getScale();
        const eng::Image frame = gl.readFrame();
        // Positions count up from the bottom but image rows count down from the top: with a height
        // of 480, y = 96 is row 480 - 1 - 96 = 383.
        const uint8_t* got =
            frame.pixel(static_cast<int>(0.5f * w - 0.48f * width), frame.height() - 1 - static_cast<int>(0.2f * h));
        EXPECT_NEAR(got[0], c.red, 3);
        EXPECT_NEAR(got[1], c.green, 3);
        EXPECT_NEAR(got[2], c.blue, 3);

        for (int i = 0; i < 102; ++i) banner->update();
        EXPECT_NEAR(node->getPosition().y, 0.2f * h, 0.01f) << "held for 102 updates";
        banner->update();
        runFrames(31);
        EXPECT_NEAR(node->getPosition().y, -0.3f * h, 0.01f) << "out again";
        // The updates so far are 1 + 102 + 1; these 99 make 203, and the next one is the 204th.
        for (int i = 0; i < 99; ++i) banner->update();
        EXPECT_FALSE(banner->done());
        banner->update();
        EXPECT_TRUE(banner->done());

        // A banner that is done stays in the list until the controller's own update removes it.
        EntityController::I()->update();
        EXPECT_EQ(EntityController::I()->getNumberOfEntities(), 0);
        EXPECT_TRUE(banners().empty()) << "the banner left the layer";
    }
    EXPECT_TRUE(log.texts().empty());
}

} // namespace
