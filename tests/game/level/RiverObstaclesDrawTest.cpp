#include <gtest/gtest.h>

#include <string>

#include "game/level/ObstacleBody.h"
#include "game/level/ObstacleController.h"
#include "game/run/World.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/Sprite.h"
#include "tests/game/level/RiverObstacleFixture.h"

namespace {

using OT = OBSTACLES_TYPES;

// A rock, a burning log and a medium bridge from the generated summer atlas, drawn headless on a
// 320 x 480 screen with the world at half scale; each sprite is looked for in the colour the atlas
// has at the same place of its frame.
class RiverObstaclesDrawTest : public RiverObstacleTest {
protected:
    void SetUp() override {
        drawing = true;
        RiverObstacleTest::SetUp();
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll("Atlas_obstacles_summer_HD.png")));
        World::I()->setScale(0.5f);
    }
    ObstacleBody* placeAt(OT::OBSTACLES_TYPE type, eng::Point screen) {
        return static_cast<ObstacleBody*>(create(type, World::I()->convertScreenPosToWorldpos(screen)));
    }
    // The point a fraction across (from the left) and up (from the bottom) of the sprite's frame: the
    // generated pictures fill their frame's middle, with clear margins round them.
    void expectShown(eng::Sprite* sprite, const std::string& what, float fx = 0.5f, float fy = 0.5f) {
        SCOPED_TRACE(what);
        const eng::Rect r = sprite->getTextureRect();
        const eng::Point p = sprite->convertToWorldSpace(eng::Point(fx * r.size.width, fy * r.size.height));
        const uint8_t* want = atlas.pixel(static_cast<int>(r.origin.x + fx * r.size.width),
                                          static_cast<int>(r.origin.y + (1 - fy) * r.size.height));
        const eng::Image frame = gl.readFrame();
        ASSERT_TRUE(p.x >= 0 && p.x < frame.width() && p.y >= 0 && p.y < frame.height()) << p.x << "," << p.y;
        const uint8_t* got = frame.pixel(static_cast<int>(p.x), frame.height() - 1 - static_cast<int>(p.y));
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 3) << c << " at " << p.x << "," << p.y;
        EXPECT_GT(want[0] + want[1] + want[2], 60); // painted, not the clear colour
    }

    eng::Image atlas{1, 1};
};

TEST_F(RiverObstaclesDrawTest, TheRockTheFlamesAndEachBridgePieceAreDrawnWhereTheyStand) {
    ObstacleBody* rock = placeAt(OT::OBSTACLES_ROCK, eng::Point(80, 360));
    ObstacleBody* log = placeAt(OT::OBSTACLES_LOG_SMALL_BURNING, eng::Point(240, 340));
    ObstacleBody* bridge = placeAt(OT::OBSTACLES_BRIDGE_MEDIUM, eng::Point(160, 150));
    ASSERT_TRUE(rock && log && bridge);
    runFrames(1);

    expectShown(rock->getSprite(), "rock");
    // The last flame is drawn over the others.
    auto* flame = static_cast<eng::Sprite*>(log->getSprite()->getChildren().back());
    expectShown(flame, "flame");
    eng::Node* holder = bridge->getSprite()->getChildren()[0];
    ASSERT_EQ(holder->getChildren().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        expectShown(static_cast<eng::Sprite*>(holder->getChildren()[i]), "bridge piece " + std::to_string(i));
}

} // namespace
