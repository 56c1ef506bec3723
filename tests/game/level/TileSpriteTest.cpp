/*
 * Creates a sprite from an image and moves a window over its texture, checking the part shown and
 * the size that results. A file that cannot be found must give null and not an empty sprite.
 */
#include "game/level/TileSprite.h"

#include <gtest/gtest.h>

#include "runtime/engine/Files.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/TextureCache.h"
#include "tests/support/LogCapture.h"

namespace {

class TileSpriteTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Files::get()->setResourceRoot(TOVIK_FIXTURES_DIR "/stream"); }
    void TearDown() override {
        // The pool is emptied first, so sprites waiting there are gone before their textures are
        // dropped.
        eng::ReleasePool::get()->drain();
        eng::TextureCache::get()->removeAll();
        eng::Files::get()->setResourceRoot("");
    }
};

TEST_F(TileSpriteTest, TheWindowMovesOverTheTextureAndSizesTheSprite) {
    TileSprite* sprite = TileSprite::create("tiles.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(0, 0, 16, 16));
    sprite->setWindow(eng::Rect(2, 0, 8, 6), eng::Point(4, 8));
    // The offset is added to the window's corner: 2 + 4 and 0 + 8.
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(6, 8, 8, 6));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(8, 6));
    sprite->setWindow(eng::Rect(2, 0, 8, 6), eng::Point(-2, 1));
    // The offset counts from the window passed in and does not add to the last one: 2 - 2 and 0 +
    // 1.
    EXPECT_EQ(sprite->getTextureRect(), eng::Rect(0, 1, 8, 6));
}

TEST_F(TileSpriteTest, AMissingImageGivesNoSprite) {
    LogCapture log;
    EXPECT_EQ(TileSprite::create("missing.png"), nullptr);
}

} // namespace
