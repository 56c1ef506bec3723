/*
 * Draws the fish into a real frame and compares screen pixels with the pixels of its atlas
 * picture. A point is given as a fraction of a sprite's frame; atlasColour() finds it in the atlas
 * and expectShows() finds the same point on the screen. The shield is checked first over the body,
 * then the body alone once the shield has gone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "game/run/TovikOverlay.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/run/TovikFixture.h"

namespace {

// The fish drawn headless in the middle of a 320 x 480 screen, with and without a shield.
class TovikDrawTest : public TovikFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(startGL(320, 480));
        TovikFixture::SetUp();
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll(Globals::I()->isHd() ? "Atlas_tovik_HD.png" : "Atlas_tovik.png")));
        // Both are moved because the fish eases towards the steering node: with the root alone at
        // (160, 240) it would drift away during the steps.
        FishInteractive::I()->setPos(eng::Point(160, 240));
        fish->getRoot()->setPosition(eng::Point(160, 240));
    }
    // The colour the sprite's frame has at the fraction f must be on screen where f of it lies.
    const uint8_t* atlasColour(eng::Sprite* sprite, const eng::Point& f) const {
        // Sprite fractions count from the bottom and atlas rows from the top, so f.y = 0.3 reads
        // the row at 0.7 of the frame's height.
        const eng::Rect r = sprite->getTextureRect();
        return atlas.pixel(static_cast<int>(r.origin.x + f.x * r.size.width),
                           static_cast<int>(r.origin.y + (1.f - f.y) * r.size.height));
    }
    void expectShows(eng::Sprite* sprite, const eng::Point& f) {
        const eng::Rect r = sprite->getTextureRect();
        const uint8_t* want = atlasColour(sprite, f);
        const eng::Point p = sprite->convertToWorldSpace(eng::Point(f.x * r.size.width, f.y * r.size.height));
        const eng::Image frame = gl.readFrame();
        // The screen is flipped too: in a frame 480 high, y = 240 is row 480 - 1 - 240 = 239.
        const uint8_t* got = frame.pixel(static_cast<int>(p.x), frame.height() - 1 - static_cast<int>(p.y));
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 3) << c << " at " << p.x << "," << p.y;
        EXPECT_GT(want[0] + want[1] + want[2], 60); // a painted frame, not the clear colour
    }

    eng::Image atlas{1, 1};
};

TEST_F(TovikDrawTest, TheShieldCoversTheBodysCentreUntilItHasGone) {
    auto* shield = static_cast<TovikOverlay*>(
        overlays()->request_create(TovikOverlayBase::SHIELD, fish->getOverlayAnchor()));
    step(200);
    eng::Sprite* body = fish->getBody();
    const eng::Point centre = body->convertToWorldSpace(
        eng::Point(0.5f * body->getTextureRect().size.width, 0.5f * body->getTextureRect().size.height));
    EXPECT_NEAR(centre.x, 160.f, 1.f);
    EXPECT_NEAR(centre.y, 240.f, 1.f);
    for (const eng::Point& f : {eng::Point(0.5f, 0.3f), eng::Point(0.3f, 0.6f)}) expectShows(shield->getSprite(), f);
    expectShows(body, eng::Point(0.5f, 0.32f)); // the tail, beyond the shield
    const uint8_t* bubble = atlasColour(shield->getSprite(), eng::Point(0.5f, 0.45f));
    const uint8_t* scales = atlasColour(body, eng::Point(0.5f, 0.45f));
    // The two colours must differ by more than 30 in sum. As expectShows() allows 3 per channel, 9
    // in sum, one cannot pass for the other.
    EXPECT_GT(std::abs(bubble[0] - scales[0]) + std::abs(bubble[1] - scales[1]) + std::abs(bubble[2] - scales[2]), 30);

    overlays()->requst_goAway(shield, fish->getOverlayAnchor());
    step(13);
    ASSERT_EQ(overlays()->getNumberOfOverlays(), 0);
    // The overlay is already off the list; one more frame is drawn before the picture is read.
    step(1);
    for (const eng::Point& f : {eng::Point(0.5f, 0.45f), eng::Point(0.5f, 0.55f), eng::Point(0.5f, 0.32f)})
        expectShows(body, f);
}

} // namespace
