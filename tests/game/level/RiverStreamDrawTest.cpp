#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/level/CollisionInfo.h"
#include "tests/game/level/StreamTestSupport.h"

namespace {

// Checkpoint 0 loaded through the pool and streamed on a screen as wide as the water and a little bank,
// drawn headless.
class RiverStreamDrawTest : public DrawnStreamTest {
protected:
    // Whether the map under a world point has bank there.
    static bool inBank(const eng::Point& world) {
        TileMapItem* item = TileMapController::I()->getTileMapContainingPoint(world);
        CollisionDetection::I()->setCollisionModel(item->map->getCollisionModel());
        const CollisionInfo* info = CollisionDetection::I()->collide(world - item->map->getPos());
        return info && info->collision;
    }

    // Every generated map starts with water from x 768 to 1472 in its bottom row: checked once per map, in
    // the first frame that shows that row.
    void checkNewSeams() {
        for (TileMapItem* item = TileMapController::I()->getLastTileMapItem(); item; item = item->newer) {
            const float y = World::I()->convertWorldposToScreenPos(item->map->getPos() + eng::Point(0, 16)).y;
            if (y < 0 || y >= kHeight || !seams.insert(item->id).second) continue;
            const eng::Image frame = gl.readFrame();
            const int row = kHeight - 1 - static_cast<int>(y);
            for (const auto& [worldX, isBank] : {std::pair<int, bool>{704, true}, {800, false}, {1040, false},
                                                 {1440, false}, {1504, true}}) {
                const int x = worldX - static_cast<int>(kLeftEdge);
                const uint8_t* p = frame.pixel(x, row);
                EXPECT_EQ(p[2] > p[0] && p[2] > p[1], !isBank) << item->piece.first << " " << x;
            }
        }
    }

    std::set<std::string> seams;
};

TEST_F(RiverStreamDrawTest, TheChainDrawsItsBanksWhereTheBankGridHasThem) {
    ASSERT_TRUE(loadCheckpointZero());
    // Up the river, 16 points a frame.
    eng::Node* world = World::I()->getTranslationNode();
    for (int frame = 0; frame < 600; ++frame) {
        world->setPosition(world->getPosition() - eng::Point(0, 16));
        FishInteractive::I()->setPos(World::I()->convertScreenPosToWorldpos(eng::Point(kWidth / 2.f, 100)));
        TileMapController::I()->update();
        eng::Director::get()->mainLoop(1.f / 60.f);
        checkNewSeams();
    }
    // The chain keeps up: its oldest map still reaches the screen, its newest lies above it.
    ASSERT_NE(TileMapController::I()->getLastTileMapItem(), nullptr);
    EXPECT_GT(TileMapController::I()->getLastTileMapItem()->map->getPos().y, 0);
    EXPECT_GE(TileMapController::I()->getMapUpperLeftScreenPos(TileMapController::I()->getNewestTileMapItem()).y,
              kHeight);

    const eng::Image frame = gl.readFrame();
    int bank = 0, water = 0;
    for (int row = 8; row < kHeight; row += 24)
        for (int x = 4; x < kWidth; x += 12) {
            const eng::Point screen(static_cast<float>(x), static_cast<float>(kHeight - 1 - row));
            const eng::Point at = World::I()->convertScreenPosToWorldpos(screen);
            const bool expected = inBank(at);
            // Edges are drawn with a strip of shore and slants; only points well inside are compared.
            bool clear = true;
            for (float dx : {-12.f, 12.f})
                for (float dy : {-12.f, 12.f}) clear = clear && inBank(at + eng::Point(dx, dy)) == expected;
            if (!clear) continue;
            const uint8_t* p = frame.pixel(x, row);
            const bool blue = p[2] > p[0] && p[2] > p[1];
            EXPECT_EQ(!blue, expected) << x << "," << row << " (" << int(p[0]) << "," << int(p[1]) << "," << int(p[2])
                                       << ")";
            (expected ? bank : water)++;
        }
    EXPECT_GT(bank, 200);
    EXPECT_GT(water, 500);

    EXPECT_GE(seams.size(), 2u);
}

} // namespace
