#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/level/CollisionInfo.h"
#include "runtime/engine/TileMapLayer.h"
#include "tests/game/level/GeneratedRiverSupport.h"
#include "tests/support/LogCapture.h"

namespace {

const char* const kSeasons[] = {"testmap_summer", "testmap_autumn", "testmap_winter"};
using OT = OBSTACLES_TYPES;

class GeneratedRiverMapsTest : public GeneratedRiverTest {
protected:
    static bool inBank(const eng::Point& point) {
        const CollisionInfo* info = CollisionDetection::I()->collide(point);
        return info && info->collision;
    }
    static bool isObstacle(const Record& r, int type) { return r.kind == SpawnObstacle::ST_OBSTACLE && r.type == type; }
    bool holds(const Key& k, int type) {
        const std::vector<Record> rs = records(k.first, k.second);
        return std::any_of(rs.begin(), rs.end(), [type](const Record& r) { return isObstacle(r, type); });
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
        eng::TileMapNode* map = this->map(file);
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

// The camera follows the fish anywhere in the water. Its widest view is half a 3:4 screen (768 x 1024,
// best fit 1.1333) at the base scale 0.9 x best fit and the half zoom of a head start; a zoom that widens
// the view further (presets 5 to 7, 0.7 at the widest, and 0.8 of that at the top of a jump: 0.56) comes
// only where no head start can be flying. That view ends on the bank on either side.
TEST_F(GeneratedRiverMapsTest, TheBanksReachPastTheWidestViewOfTheWater) {
    const float bestFit = (768.f / 640 + 1024.f / 960) / 2;
    const float halfView = 384.f / (0.9f * bestFit * 0.5f);
    for (const auto& entry : layersByFile()) {
        SCOPED_TRACE(entry.first);
        CollisionModel model(map(entry.first), entry.first);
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
        CollisionModel model(map(entry.first), entry.first);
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

TEST_F(GeneratedRiverMapsTest, EveryLayerParsesWithoutAnUnknownIdAndUsesTheWholeVocabulary) {
    // The types a piece must hold in a layer, each below the next in the list; 0 for any layer.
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
        {"level_4_1.tmx", 0, {OT::OBSTACLES_PELINORA_CANOO}},
        {"level_4_2.tmx", 0, {OT::OBSTACLES_PELINORA_CANOO}},
        {"level_4_2_p3.tmx", 0, {OT::OBSTACLES_PELINORA_LEAVE}},
        {"level_run_1.tmx", 0, {OT::OBSTACLES_PELINORA_RUN_1}},
        {"level_run_2_p2.tmx", 0, {OT::OBSTACLES_PELINORA_LEAVE}},
        // A piece of one's own sends away whoever chased before, then brings her.
        {"x_level_run01.tmx", 0, {OT::OBSTACLES_PELINORA_LEAVE, OT::OBSTACLES_PELINORA_RUN_1}},
    };
    std::set<int> obstacleTypes, zooms, sounds;
    int boosts = 0;
    for (const auto& [file, layers] : layersByFile())
        for (int layer : layers) {
            SCOPED_TRACE(file + " layer " + std::to_string(layer));
            LogCapture log;
            const std::vector<Record> rs = records(file, layer);
            EXPECT_TRUE(log.lines().empty()) << log.texts()[2];
            EXPECT_GE(rs.size(), 3u);
            // From the bottom up, as the fish meets them: every slower stretch after a faster one, so that the
            // layer never takes the speed below that of its distance.
            int faster = 0;
            for (const Record& r : rs) {
                if (r.kind == SpawnObstacle::ST_OBSTACLE) obstacleTypes.insert(r.type);
                if (r.kind == SpawnObstacle::ST_CAMERA_ZOOM) zooms.insert(r.zoom);
                if (r.kind == SpawnObstacle::ST_SOUND) sounds.insert(r.sound);
                if (r.kind == SpawnObstacle::ST_SPEED) ++boosts;
                if (r.kind == SpawnObstacle::ST_SPEED && r.boost == Boost::BOOST_EXTRA_SPEED_UP) ++faster;
                if (r.kind == SpawnObstacle::ST_SPEED && r.boost == Boost::BOOST_EXTRA_SPEED_DOWN) --faster;
                EXPECT_GE(faster, 0) << r.y;
            }
            EXPECT_EQ(faster, 0);
            for (const auto& e : expected) {
                if (file != e.file || (e.layer != 0 && e.layer != layer)) continue;
                float below = -1;
                for (int type : e.types) {
                    const auto it = std::find_if(rs.begin(), rs.end(), [type](const Record& r) { return isObstacle(r, type); });
                    ASSERT_NE(it, rs.end()) << type;
                    EXPECT_GT(it->y, below) << type;
                    below = it->y;
                }
            }
        }
    // Every kind of the spawner's table that the river knows: stars and orange stars at three heights, rocks,
    // cliffs, logs, bridges, piranhas, boosts, signs, plants, waves, the fixed magnet, power-up points and the
    // advent's power-ups; zooms in and out, speed and sound triggers.
    for (int type = OT::OBSTACLES_ROCK; type <= OT::OBSTACLES_VEGETATION_7; ++type) {
        if (type >= 28 && type <= 30) continue;               // reserved: the factory makes nothing
        if (type == OT::OBSTACLES_INVISIBLE_SPHERE) continue; // shown by nothing (below)
        if (type >= 34 && type <= 37) continue;               // no spawn id yields these
        if (type >= 39 && type <= 41) continue;
        EXPECT_EQ(obstacleTypes.count(type), 1u) << "type " << type;
    }
    // Zooms in (presets 2 to 4) and out (5 to 7), besides the plain one.
    EXPECT_EQ(zooms.count(1), 1u);
    EXPECT_TRUE(zooms.count(2) || zooms.count(3) || zooms.count(4));
    EXPECT_TRUE(zooms.count(5) || zooms.count(6) || zooms.count(7));
    EXPECT_EQ(sounds.size(), 5u);
    EXPECT_GT(boosts, 0);
}

// The view that the zooms out give, halved in a head start, would reach past the banks: they come only
// where no head start flies, a thousand metres (the mega head start's) past the stages before.
TEST_F(GeneratedRiverMapsTest, TheViewWidensOnlyBeyondAHeadStartsFlight) {
    for (const auto& [key, m] : metres(0)) {
        SCOPED_TRACE(key.first + " layer " + std::to_string(key.second));
        for (const Record& r : records(key.first, key.second))
            if (r.kind == SpawnObstacle::ST_CAMERA_ZOOM && r.zoom >= 5) {
                EXPECT_GT(m.first, 1000.f);
            }
    }
}

// A chaser who comes in a piece is sent away in it, or within the three stages after it in every candidate
// of one of them, in every script that draws the piece.
TEST_F(GeneratedRiverMapsTest, EveryChaserLeavesWithinAFewPieces) {
    const auto leavesAbove = [this](const Key& k, float y) {
        for (const Record& r : records(k.first, k.second))
            if (isObstacle(r, OT::OBSTACLES_PELINORA_LEAVE) && r.y > y) return true;
        return false;
    };
    int chases = 0;
    for (const Script& s : scripts())
        for (size_t i = 0; i < s.stages.size(); ++i)
            for (const Key& k : s.stages[i]) {
                float comes = -1;
                for (const Record& r : records(k.first, k.second))
                    if (isObstacle(r, OT::OBSTACLES_PELINORA_CANOO) || isObstacle(r, OT::OBSTACLES_PELINORA_RUN_1) ||
                        isObstacle(r, OT::OBSTACLES_PELINORA_RUN_2))
                        comes = r.y;
                if (comes < 0) continue;
                ++chases;
                bool leaves = leavesAbove(k, comes);
                for (size_t j = i + 1; !leaves && j < i + 4; ++j) {
                    // The stream goes on at the loop once the last stage is drawn.
                    const auto& next = s.stages[j < s.stages.size() ? j : s.loop + (j - s.stages.size())];
                    leaves = std::all_of(next.begin(), next.end(), [&](const Key& n) { return leavesAbove(n, -1); });
                }
                EXPECT_TRUE(leaves) << "script " << s.number << " stage " << i << " " << k.first << "/" << k.second;
            }
    EXPECT_GT(chases, 20);
}

TEST_F(GeneratedRiverMapsTest, StagesNamedForPiranhasHoldThem) {
    int stages = 0;
    for (int number = 0; number < EnvironmentCheckpointDef::NUM_CHECKPOINTS; ++number) {
        build(number, true);
        for (int i = 0; i < bk()->getNumTileMaps(); ++i) {
            const TileMapDefContainer* stage = bk()->getTileMapContainer(i);
            if (stage->getName().find("PIRANHA") == std::string::npos) continue;
            ++stages;
            for (int j = 0; j < stage->getNumTileMapDefs(); ++j) {
                const TileMapDef* def = stage->getTileMapDef(j);
                EXPECT_TRUE(holds({def->getSplitup()->getPiece(0), def->getObjLayerIdx()}, OT::OBSTACLES_PIRANHIA))
                    << stage->getName() << " " << def->getSplitup()->getPiece(0) << "/" << def->getObjLayerIdx();
            }
        }
    }
    EXPECT_GT(stages, 5);
}

// The game makes no plants on the devices it counts as slow, and it counts every one so: a blocker under reeds
// would be a wall nobody sees. The reeds grow over stones instead.
TEST_F(GeneratedRiverMapsTest, NoLayerHoldsABlockerThatNothingShows) {
    for (const auto& [file, layers] : layersByFile())
        for (int layer : layers)
            for (const Record& r : records(file, layer))
                EXPECT_FALSE(isObstacle(r, OT::OBSTACLES_INVISIBLE_SPHERE)) << file << "/" << layer << " " << r.x << "," << r.y;
}

} // namespace
