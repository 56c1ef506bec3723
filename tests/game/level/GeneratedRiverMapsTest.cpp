#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/core/Globals.h"
#include "game/level/CollisionDetection.h"
#include "game/level/CollisionInfo.h"
#include "game/level/CollisionModel.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/SpawnObstacle.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapLayer.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

const char* const kSeasons[] = {"testmap_summer", "testmap_autumn", "testmap_winter"};
const float kTile = 64; // an HD screen's tile

// The generated river maps, as the streaming loads them: HD, with a season's tileset.
class GeneratedRiverMapsTest : public LevelTest {
protected:
    void SetUp() override { eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR); }
    void TearDown() override {
        eng::ReleasePool::get()->drain();
        eng::TextureCache::get()->removeAll();
        eng::Files::get()->setResourceRoot("");
        delete CollisionDetection::I();
        LevelTest::TearDown();
    }

    static bool inBank(const eng::Point& point) {
        const CollisionInfo* info = CollisionDetection::I()->collide(point);
        return info && info->collision;
    }
};

TEST_F(GeneratedRiverMapsTest, EveryCatalogueFileLoadsInEverySeasonWithoutAWarning) {
    const std::map<std::string, std::set<int>> files = layersByFile();
    EXPECT_EQ(files.size(), 117u); // four files serve two pieces each
    for (const char* season : kSeasons)
        for (const auto& entry : files) {
            SCOPED_TRACE(entry.first + " " + season);
            LogCapture log;
            eng::TileMapNode* map = eng::TileMapNode::load(entry.first, true, season);
            ASSERT_NE(map, nullptr);
            EXPECT_TRUE(log.lines().empty()) << log.texts()[0];
            EXPECT_EQ(map->getTileSize(), eng::Size(kTile, kTile));
        }
}

TEST_F(GeneratedRiverMapsTest, EveryRowHasBanksAndWaterThatMeetTheNextPiece) {
    for (const auto& [file, layers] : layersByFile()) {
        SCOPED_TRACE(file);
        eng::TileMapNode* map = eng::TileMapNode::load(file, true, kSeasons[0]);
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->getLayer("Tile Layer 1"), nullptr);
        CollisionModel model(map, file);
        const int rows = static_cast<int>(model.getMapSize().height);
        for (int row = 0; row < rows; ++row) {
            const CollisionSlice* slice = model.getSlice(row);
            ASSERT_NE(slice, nullptr) << row;
            for (const auto& span : slice->getAreas()) {
                EXPECT_GE(span->getColBegin(), 0) << row;
                EXPECT_LT(span->getColEnd(), model.getMapSize().width) << row;
                EXPECT_GE(span->getColEnd() - span->getColBegin() - 1, 3) << row; // three water tiles at least
            }
        }
        CollisionDetection::I()->setCollisionModel(&model);
        // The water runs from x 768 to 1472 at the bottom and the top edge alike.
        for (float y : {0.25f, rows * kTile - 0.25f}) {
            EXPECT_TRUE(inBank(eng::Point(12 * kTile - 2, y))) << y;
            EXPECT_FALSE(inBank(eng::Point(12 * kTile + 2, y))) << y;
            EXPECT_FALSE(inBank(eng::Point(23 * kTile - 2, y))) << y;
            EXPECT_TRUE(inBank(eng::Point(23 * kTile + 2, y))) << y;
        }
        // Any piece may start a run: the fish starts at (1040, 400) on an HD screen, with four tiles of water
        // on either side up to eight tiles from the bottom.
        for (float y = 0; y <= 8 * kTile; y += kTile / 2)
            for (float x = 1040 - 4 * kTile; x <= 1040 + 4 * kTile; x += kTile / 2)
                EXPECT_FALSE(inBank(eng::Point(x, y))) << x << "," << y;
        // From there a lane of water runs straight up the whole piece, x 960 to 1152.
        for (float y = kTile / 2; y < rows * kTile; y += kTile)
            for (float x : {961.f, 1040.f, 1151.f}) EXPECT_FALSE(inBank(eng::Point(x, y))) << x << "," << y;

        // Each object layer a script draws is there, its tile objects spawn ids in the water.
        for (int layer : layers) {
            const eng::TileMapObjectGroup* group = map->getObjectGroup("Object Layer " + std::to_string(layer));
            ASSERT_NE(group, nullptr) << layer;
            EXPECT_FALSE(group->getObjects().empty()) << layer;
            for (const eng::TextProperties& object : group->getObjects()) {
                const eng::TextProperties* spawn = map->getPropertiesOfGid(std::stoul(object.at("gid")));
                ASSERT_NE(spawn, nullptr);
                ASSERT_EQ(spawn->size(), 1u);
                EXPECT_EQ(spawn->begin()->first, "spawn");
                // As the spawner places them: the tile's centre in design pixels, doubled on an HD screen.
                const eng::Point at((std::stof(object.at("x")) + 16) * 2, (std::stof(object.at("y")) + 16) * 2);
                EXPECT_FALSE(inBank(at)) << layer << " " << at.x << "," << at.y;
            }
        }
        CollisionDetection::I()->setCollisionModel(nullptr);
    }
}

// The camera follows the fish anywhere in the water; its widest view is half a 3:4 screen (768 x 1024,
// best fit 1.1333) at the base scale 0.9 x best fit and the half zoom of a head start. The maps zoom in
// only, so that is the least zoom. That view ends on the bank on either side.
TEST_F(GeneratedRiverMapsTest, TheBanksReachPastTheWidestViewOfTheWater) {
    const float bestFit = (768.f / 640 + 1024.f / 960) / 2;
    const float halfView = 384.f / (0.9f * bestFit * 0.5f);
    for (const auto& entry : layersByFile()) {
        SCOPED_TRACE(entry.first);
        eng::TileMapNode* map = eng::TileMapNode::load(entry.first, true, kSeasons[0]);
        ASSERT_NE(map, nullptr);
        CollisionModel model(map, entry.first);
        const float width = model.getMapSize().width * kTile;
        for (int row = 0; row < model.getMapSize().height; ++row)
            for (const auto& span : model.getSlice(row)->getAreas()) {
                EXPECT_GE((span->getColBegin() + 1) * kTile - halfView, 0.f) << row;
                EXPECT_LE(span->getColEnd() * kTile + halfView, width) << row;
            }
    }
}

TEST_F(GeneratedRiverMapsTest, SomePiecesPartAroundAnIslandAndSomeBordersAreSlanted) {
    int islandRows = 0, slantedBorders = 0;
    for (const auto& entry : layersByFile()) {
        eng::TileMapNode* map = eng::TileMapNode::load(entry.first, true, kSeasons[0]);
        ASSERT_NE(map, nullptr);
        CollisionModel model(map, entry.first);
        for (int row = 0; row < model.getMapSize().height; ++row) {
            const CollisionSlice* slice = model.getSlice(row);
            ASSERT_NE(slice, nullptr);
            islandRows += slice->getAreas().size() > 1;
            for (const auto& span : slice->getAreas())
                slantedBorders += (span->getBorderLeft() != BT_STRAIGHT) + (span->getBorderRight() != BT_STRAIGHT);
        }
    }
    EXPECT_GT(islandRows, 100);
    EXPECT_GT(slantedBorders, 1000);
}

// The spawner's queue of one parsed layer.
class ParsedLayer : public ObstaclesSpawnController {
public:
    std::vector<const SpawnObstacle*> records() const { return {queue.begin(), queue.end()}; }
};

TEST_F(GeneratedRiverMapsTest, EveryLayerParsesWithoutAnUnknownId) {
    ParsedLayer* spawner = new ParsedLayer();
    std::set<int> obstacleTypes;
    std::set<int> otherKinds;
    for (const auto& [file, layers] : layersByFile()) {
        eng::TileMapNode* map = eng::TileMapNode::load(file, true, kSeasons[0]);
        ASSERT_NE(map, nullptr);
        for (int layer : layers) {
            SCOPED_TRACE(file + " layer " + std::to_string(layer));
            LogCapture log;
            spawner->parseObstaclesFromTileMap(map, eng::Point(0, 0), layer, "");
            EXPECT_TRUE(log.lines().empty()) << log.texts()[2];
            std::vector<const SpawnObstacle*> records = spawner->records();
            EXPECT_GE(records.size(), 3u);
            // From the bottom up, as the fish meets them: zooms only inwards, and every slower stretch
            // after a faster one, so that the layer never takes the speed below that of its distance.
            int faster = 0;
            for (const SpawnObstacle* r : records) {
                if (r->kind == SpawnObstacle::ST_OBSTACLE) obstacleTypes.insert(r->type);
                else otherKinds.insert(r->kind);
                if (r->kind == SpawnObstacle::ST_CAMERA_ZOOM) {
                    EXPECT_LE(r->zoom, 4) << r->y;
                }
                if (r->kind == SpawnObstacle::ST_SPEED && r->boost == Boost::BOOST_EXTRA_SPEED_UP) ++faster;
                if (r->kind == SpawnObstacle::ST_SPEED && r->boost == Boost::BOOST_EXTRA_SPEED_DOWN) --faster;
                EXPECT_GE(faster, 0) << r->y;
            }
            EXPECT_EQ(faster, 0);
            spawner->reset();
        }
    }
    // Stars, orange stars, rocks, logs, bridges, piranhas, boosts, power-up points, signs and the blocker are
    // all placed, and zoom, speed and sound triggers too.
    for (int type : {17, 20, 2, 4, 5, 6, 7, 8, 9, 10, 12, 11, 46, 47, 48, 49, 24, 25, 26, 23})
        EXPECT_EQ(obstacleTypes.count(type), 1u) << type;
    EXPECT_EQ(otherKinds, (std::set<int>{SpawnObstacle::ST_CAMERA_ZOOM, SpawnObstacle::ST_SPEED, SpawnObstacle::ST_SOUND}));
    delete spawner;
    delete Globals::I();
}

} // namespace
