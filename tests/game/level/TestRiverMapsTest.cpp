#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/CollisionDetection.h"
#include "game/level/CollisionInfo.h"
#include "game/level/CollisionModel.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/game/level/SpawnTestSupport.h"

namespace {

using OT = OBSTACLES_TYPES;
const float kTile = 64; // an HD screen's tile
const float kFishX = 1040; // the fish's start on an HD screen

// The test river, which the playthroughs play on: what they count on finding in it, so that a change of it
// shows here rather than as a playthrough that no longer meets what it looks for.
class TestRiverMapsTest : public LevelTest {
protected:
    void SetUp() override { eng::Files::get()->setResourceRoot(TOVIK_TEST_ASSETS_DIR); }
    void TearDown() override {
        delete spawner;
        eng::ReleasePool::get()->drain();
        eng::TextureCache::get()->removeAll();
        eng::Files::get()->setResourceRoot("");
        delete CollisionDetection::I();
        delete Globals::I();
        LevelTest::TearDown();
    }

    static eng::TileMapNode* load(const std::string& file) {
        return eng::TileMapNode::load(file, true, "testmap_summer");
    }

    // What the spawner makes of the layer, from the bottom up.
    std::vector<const SpawnObstacle*> parsed(eng::TileMapNode* map, int layer) {
        spawner->reset();
        spawner->parseObstaclesFromTileMap(map, eng::Point(0, 0), layer, "");
        return {spawner->records().begin(), spawner->records().end()};
    }

    static bool inBank(const eng::Point& point) {
        const CollisionInfo* info = CollisionDetection::I()->collide(point);
        return info && info->collision;
    }

    SpawnProbe* spawner = new SpawnProbe();
};

// A fish that is never steered swims on: no bank and nothing of what the river brings comes near it.
TEST_F(TestRiverMapsTest, ALaneOfOpenWaterRunsUpEveryPieceFromTheFishsStart) {
    for (const auto& [file, layers] : layersByFile()) {
        SCOPED_TRACE(file);
        eng::TileMapNode* map = load(file);
        ASSERT_NE(map, nullptr);
        CollisionModel model(map, file);
        CollisionDetection::I()->setCollisionModel(&model);
        const int rows = static_cast<int>(model.getMapSize().height);
        for (float y = kTile / 2; y < rows * kTile; y += kTile)
            for (float x : {961.f, kFishX, 1151.f}) EXPECT_FALSE(inBank(eng::Point(x, y))) << x << "," << y;
        for (int layer : layers)
            for (const SpawnObstacle* r : parsed(map, layer))
                // Right of the lane by more than a big log's reach of three tiles and the fish's circle of
                // 0.65 tile.
                EXPECT_GE(r->x - kFishX, 3.65f * kTile) << layer << " " << r->y;
        CollisionDetection::I()->setCollisionModel(nullptr);
    }
}

TEST_F(TestRiverMapsTest, ThePiecesHoldTheEncountersThePlaythroughsLookFor) {
    // The types a piece holds in a layer, each above the one before it; 0 for every layer the scripts draw.
    const struct {
        const char* file;
        int layer;
        std::vector<int> types;
    } expected[] = {
        {"StartMapBridge.tmx", 1, {OT::OBSTACLES_PELINORA_HEADSTART}},
        {"tm_tutorial_jump.tmx", 0, {OT::OBSTACLES_TUTORIAL_SWIPE_TO_JUMP, OT::OBSTACLES_TUTORIAL_ARROW_JUMP}},
        {"tm_tutorial_dive_p2.tmx", 0, {OT::OBSTACLES_TUTORIAL_SWIPE_TO_DIVE, OT::OBSTACLES_TUTORIAL_ARROW_DIVE}},
        {"tm_tutorial_tilt.tmx", 0, {OT::OBSTACLES_TUTORIAL_TILT}},
        {"tm_tutorial_end.tmx", 0, {OT::OBSTACLES_TUTORIAL_YOU_ARE_READY}},
        {"level_4_1.tmx", 2, {OT::OBSTACLES_PELINORA_CANOO}},
        {"level_4_2_p3.tmx", 2, {OT::OBSTACLES_PELINORA_CANOO}},
        {"level_run_1.tmx", 0, {OT::OBSTACLES_PELINORA_RUN_1, OT::OBSTACLES_PELINORA_LEAVE}},
        {"level_run_2_p2.tmx", 0, {OT::OBSTACLES_PELINORA_RUN_2, OT::OBSTACLES_PELINORA_LEAVE}},
        {"x_level_run01.tmx", 0, {OT::OBSTACLES_PELINORA_RUN_1, OT::OBSTACLES_PELINORA_LEAVE}},
        // The orange star early in a run's first piece.
        {"level_0_1.tmx", 6, {OT::OBSTACLES_STAR_ORANGE}},
    };
    const std::map<std::string, std::set<int>> layers = layersByFile();
    for (const auto& e : expected) {
        eng::TileMapNode* map = load(e.file);
        ASSERT_NE(map, nullptr) << e.file;
        for (int layer : e.layer ? std::set<int>{e.layer} : layers.at(e.file)) {
            SCOPED_TRACE(std::string(e.file) + " layer " + std::to_string(layer));
            const std::vector<const SpawnObstacle*> records = parsed(map, layer);
            float below = -1;
            for (int type : e.types) {
                const auto it = std::find_if(records.begin(), records.end(), [type](const SpawnObstacle* r) {
                    return r->kind == SpawnObstacle::ST_OBSTACLE && r->type == type;
                });
                ASSERT_NE(it, records.end()) << type;
                EXPECT_GT((*it)->y, below) << type;
                below = (*it)->y;
            }
        }
    }
}

// Two lines of stars, one after the other in the first checkpoint's river, make a combo of seven.
TEST_F(TestRiverMapsTest, TwoPiecesHoldALineOfStarsCloseTogether) {
    const struct {
        const char* file;
        int layer;
        size_t stars;
    } lines[] = {{"level_1_3.tmx", 21, 3}, {"level_run_1.tmx", 1, 4}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.file);
        eng::TileMapNode* map = load(line.file);
        ASSERT_NE(map, nullptr);
        std::vector<float> ys;
        for (const SpawnObstacle* r : parsed(map, line.layer))
            if (r->kind == SpawnObstacle::ST_OBSTACLE && r->type == OT::OBSTACLES_STAR) ys.push_back(r->y);
        ASSERT_EQ(ys.size(), line.stars);
        std::sort(ys.begin(), ys.end());
        for (size_t k = 1; k < ys.size(); ++k) EXPECT_LE(ys[k] - ys[k - 1], 2 * kTile) << k;
    }
}

} // namespace
