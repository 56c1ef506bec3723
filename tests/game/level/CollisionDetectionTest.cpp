#include "game/level/CollisionDetection.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/level/CollisionInfo.h"
#include "game/level/CollisionModel.h"
#include "game/platform/AndroidUtility.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// The tiles of the hand-drawn maps below, by letter: water, plain bank, and border tiles with their marks.
struct Mark {
    char letter;
    const char* properties;
};
const Mark kMarks[] = {
    {'.', ""},
    {'#', "<property name=\"grass\" value=\"1\"/>"},
    {'L', "<property name=\"border_left\" value=\"straight\"/>"},
    {'R', "<property name=\"border_right\" value=\"straight\"/>"},
    {'a', "<property name=\"border_left\" value=\"upper_left\"/>"},
    {'b', "<property name=\"border_left\" value=\"lower_left\"/>"},
    {'c', "<property name=\"border_right\" value=\"upper_right\"/>"},
    {'d', "<property name=\"border_right\" value=\"lower_right\"/>"},
    {'e', "<property name=\"border_left\" value=\"\"/>"},
    {'f', "<property name=\"border_right\" value=\"sideways\"/>"},
    {'X',
     "<property name=\"border_right\" value=\"lower_right\"/><property name=\"border_left\" value=\"lower_left\"/>"},
};

// A map file of 32-pixel tiles, one letter per tile, rows from the top.
std::string riverMap(const std::vector<std::string>& rows, const char* layerName = "Tile Layer 1") {
    std::string tiles;
    for (size_t id = 0; id < std::size(kMarks); ++id)
        tiles +=
            "<tile id=\"" + std::to_string(id) + "\"><properties>" + kMarks[id].properties + "</properties></tile>";
    std::string csv;
    for (const std::string& row : rows)
        for (char letter : row) {
            size_t id = 0;
            while (kMarks[id].letter != letter) ++id;
            csv += (csv.empty() ? "" : ",") + std::to_string(id + 1);
        }
    return "<map orientation=\"orthogonal\" width=\"" + std::to_string(rows[0].size()) + "\" height=\"" +
           std::to_string(rows.size()) +
           "\" tilewidth=\"32\" tileheight=\"32\"><tileset firstgid=\"1\" "
           "name=\"marks\" tilewidth=\"32\" tileheight=\"32\">" +
           tiles + "</tileset><layer name=\"" + layerName + "\"><data encoding=\"csv\">" + csv +
           "</data></layer></map>";
}

class CollisionDetectionTest : public EngineFixture {
protected:
    void TearDown() override {
        models.clear();
        for (eng::TileMapNode* map : maps) map->release();
        delete CollisionDetection::I();
        delete UtilityController::I();
        delete AndroidUtility::I();
        EngineFixture::TearDown();
    }

    // The bank grid of a map drawn in letters, on an HD screen: 64 world units a tile.
    CollisionModel* model(const std::vector<std::string>& rows, const char* layerName = "Tile Layer 1") {
        const std::string file = data.file("map" + std::to_string(maps.size()) + ".tmx");
        std::ofstream(file) << riverMap(rows, layerName);
        eng::TileMapNode* map = eng::TileMapNode::load(file, true, "");
        EXPECT_NE(map, nullptr);
        if (!map) return nullptr;
        map->retain();
        maps.push_back(map);
        models.push_back(std::make_unique<CollisionModel>(map, file));
        return models.back().get();
    }

    // "begin-end:left/right ..." of a row.
    static std::string spans(const CollisionModel* m, int row) {
        const CollisionSlice* slice = m->getSlice(row);
        if (!slice) return "none";
        std::string text;
        for (const auto& a : slice->getAreas())
            text += (text.empty() ? "" : " ") + std::to_string(a->getColBegin()) + "-" +
                    std::to_string(a->getColEnd()) + ":" + std::to_string(a->getBorderLeft()) + "/" +
                    std::to_string(a->getBorderRight());
        return text;
    }

    std::vector<eng::TileMapNode*> maps;
    std::vector<std::unique_ptr<CollisionModel>> models;
};

TEST_F(CollisionDetectionTest, SlantNamesGiveBorderTypes) {
    const std::pair<const char*, BORDER_TYPE> cases[] = {{"upper_left", BT_UPPER_LEFT},
                                                         {"lower_left", BT_LOWER_LEFT},
                                                         {"upper_right", BT_UPPER_RIGHT},
                                                         {"lower_right", BT_LOWER_RIGHT},
                                                         {"", BT_STRAIGHT},
                                                         {"straight", BT_STRAIGHT},
                                                         {"Upper_Left", BT_STRAIGHT},
                                                         {"upper_left ", BT_STRAIGHT}};
    for (const auto& [name, type] : cases) EXPECT_EQ(CollisionModel::getBorderType(name), type) << name;
}

TEST_F(CollisionDetectionTest, EachRowGetsItsSpansOfWater) {
    // Border types: 0 upper left, 1 lower left, 2 upper right, 3 lower right, 4 straight.
    const struct Case {
        const char* row;
        const char* spans;
    } cases[] = {
        {"##L......R##", "2-9:4/4"},
        {"#L..R##L..R#", "1-4:4/4 7-10:4/4"}, // an island between two spans
        {"############", "none"},             // bank without marks is no border
        {"............", "none"},
        {"##a....c####", "2-7:0/2"},
        {"#b......d###", "1-8:1/3"},
        {"#e...f######", "1-5:4/4"},          // an empty or unknown slant is straight
        {"#X...R######", "1-5:1/4"},          // both marks: a left border
        {"#LL...RR####", "2-6:4/4"},          // the inner of two borders on each side
        {"..R#L..R####", "4-7:4/4"}, // a right border with no left one records nothing
        {"#a..........", "none"},    // nor does a left border with no right one
        {"#L..R#L.....", "1-4:4/4"},
    };
    std::vector<std::string> rows;
    for (const Case& c : cases) rows.push_back(c.row);
    LogCapture log;
    const CollisionModel* m = model(rows);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(m->getMapSize(), eng::Size(12, static_cast<float>(rows.size())));
    EXPECT_EQ(m->getTileSize(), eng::Size(64, 64));
    for (size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(spans(m, static_cast<int>(row)), cases[row].spans) << row;
}

TEST_F(CollisionDetectionTest, AMapWithoutTheBankLayerOrWithoutAMapHasNoBanks) {
    const CollisionModel* other = model({"#L..R#"}, "Decoration");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getSlice(0), nullptr);

    LogCapture log;
    CollisionModel none(nullptr, "missing.tmx");
    EXPECT_TRUE(log.contains("CollisionModelCollisionModel tile map is NULL"));
    CollisionDetection::I()->setCollisionModel(&none);
    const CollisionInfo* info = CollisionDetection::I()->collide(eng::Point(100, 100));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->collision);
    CollisionDetection::I()->setCollisionModel(nullptr);
}

TEST_F(CollisionDetectionTest, TheQueryFindsTheNearestBorderAndItsEdge) {
    CollisionModel* m = model({
        "##L......R##", // 0: straight borders at 2 and 9
        "#L..R##L..R#", // 1: an island at 5 and 6
        "............", // 2: no marks
        "##L..c######", // 3: upper right at 5
        "##a.....R###", // 4: upper left at 2
        "##b.....d###", // 5: lower left at 2, lower right at 8
    });
    ASSERT_NE(m, nullptr);
    CollisionDetection* detection = CollisionDetection::I();
    detection->setCollisionModel(m);
    const BORDER_TYPE S = BT_STRAIGHT;
    const struct Case {
        int row;
        float x;
        float height; // inside the row, 0 at its bottom
        bool collision;
        float borderX;
        int nearest;
        BORDER_TYPE type;
    } cases[] = {
        {0, 200, .5f, false, 0, -1, S},
        {0, 150, .5f, true, 192, 3, S}, // in the border tile: out to its water side
        {0, 100, .5f, true, 192, 3, S},
        {0, -50, .5f, true, 192, 3, S}, // left of the map: its first column
        {0, 600, .5f, true, 576, 8, S},
        {0, 680, .5f, true, 576, 8, S},
        {0, 2000, .5f, true, 576, 8, S},
        {1, 250, .5f, false, 0, -1, S},
        {1, 330, .5f, true, 256, 3, S}, // the island's left half is nearer its left border
        {1, 434, .5f, true, 512, 8, S},
        {1, 384, .5f, true, 256, 3, S}, // equally near both: the earlier span wins
        {2, 10, .5f, false, 0, -1, S},
        {2, 700, .5f, false, 0, -1, S},
        {3, 336, .25f, false, 368, 4, BT_UPPER_RIGHT}, // low in the slant: water
        {3, 340, .75f, true, 336, 4, BT_UPPER_RIGHT},  // high in it: bank
        {3, 400, .25f, true, 368, 4, BT_UPPER_RIGHT},  // behind the slant
        {4, 150, .25f, false, 144, 3, BT_UPPER_LEFT},
        {4, 150, .75f, true, 176, 3, BT_UPPER_LEFT},
        {5, 150, .25f, true, 176, 3, BT_LOWER_LEFT},
        {5, 150, .75f, false, 144, 3, BT_LOWER_LEFT},
        {5, 530, .25f, true, 528, 7, BT_LOWER_RIGHT},
        {5, 530, .75f, false, 560, 7, BT_LOWER_RIGHT},
    };
    LogCapture log;
    for (const Case& c : cases) {
        const float y = (5 - c.row + c.height) * 64;
        SCOPED_TRACE(std::to_string(c.row) + " at " + std::to_string(c.x));
        const eng::Point tile = detection->tilePosFromWorldPos(eng::Point(c.x, y));
        EXPECT_EQ(tile.y, c.row);
        const CollisionInfo* info = detection->collide(eng::Point(c.x, y));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->collision, c.collision);
        EXPECT_FLOAT_EQ(info->borderPos.x, c.borderX);
        if (c.borderX != 0) {
            EXPECT_FLOAT_EQ(info->borderPos.y, y);
        }
        EXPECT_EQ(info->nearestMovableTileCol, c.nearest);
        EXPECT_EQ(info->collisionBorderType, c.type);
        if (c.nearest >= 0) {
            EXPECT_EQ(info->tileOutIdx, eng::Point(static_cast<float>(c.nearest), static_cast<float>(c.row)));
        }
    }
    EXPECT_TRUE(log.lines().empty());
}

// Off the map's rows (a fish just across the seam into the next map, or one drifted below the last) a point
// is still kept to the banks, those of the nearest row, with the warning.
TEST_F(CollisionDetectionTest, PointsAboveOrBelowTheMapKeepToTheNearestRowsBanks) {
    CollisionModel* m = model({"##L......R##", "##b.....d###"});
    ASSERT_NE(m, nullptr);
    CollisionDetection* detection = CollisionDetection::I();
    detection->setCollisionModel(m);
    const struct Case {
        eng::Point point;
        bool collision;
        float borderX;
        bool warned;
    } cases[] = {
        {{150, 138}, true, 192, true},   // above the top row, in its bank
        {{700, 300}, true, 576, true},   // far above, in the right bank
        {{150, -10}, true, 192, true},   // below the bottom row, its slant taken at its lower edge
        {{530, -10}, true, 512, true},   // below, in its lower-right slant, all bank at the lower edge
        {{200, 138}, false, 0, false},   // above the top row, in its water: no slant to ask about
        {{300, -10}, false, 0, false},   // below the bottom row, in its water
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        LogCapture log;
        const CollisionInfo* info = detection->collide(c.point);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->collision, c.collision);
        EXPECT_FLOAT_EQ(info->borderPos.x, c.borderX);
        EXPECT_EQ(log.contains("CollisionDetectiongetPenetrationVectory values is wrong!!"), c.warned);
    }
}

TEST_F(CollisionDetectionTest, TilePositionsAreClampedAndCentresComeBack) {
    CollisionDetection* detection = CollisionDetection::I();
    EXPECT_EQ(detection->tilePosFromWorldPos(eng::Point(300, 300)), eng::Point());
    EXPECT_EQ(detection->worldPosFromtilePos(eng::Point(3, 1)), eng::Point());
    CollisionModel* m = model({"#L..R#", "#L..R#", "#L..R#"});
    ASSERT_NE(m, nullptr);
    detection->setCollisionModel(m);
    const std::pair<eng::Point, eng::Point> cases[] = {
        {{0, 192}, {0, 0}},    {{63.9f, 191.9f}, {0, 0}}, {{64, 128}, {1, 1}},       {{383, 1}, {5, 2}},
        {{-500, 900}, {0, 0}}, {{900, -500}, {5, 2}},     {{1e30f, -1e30f}, {5, 2}},
    };
    for (const auto& [point, tile] : cases) EXPECT_EQ(detection->tilePosFromWorldPos(point), tile) << point.x;
    EXPECT_EQ(detection->worldPosFromtilePos(eng::Point(3, 1)), eng::Point(224, 96));
    EXPECT_EQ(detection->worldPosFromtilePos(eng::Point(0, 2)), eng::Point(32, 32));
}

TEST_F(CollisionDetectionTest, WithoutAnActiveModelEveryQueryAnswersNone) {
    CollisionDetection* detection = CollisionDetection::I();
    EXPECT_EQ(detection->collide(eng::Point(10, 10)), nullptr);
    CollisionModel* m = model({"#L..R#"});
    ASSERT_NE(m, nullptr);
    detection->setCollisionModel(m);
    EXPECT_NE(detection->collide(eng::Point(10, 10)), nullptr);
    detection->setCollisionModel(nullptr);
    EXPECT_EQ(detection->collide(eng::Point(10, 10)), nullptr);
    EXPECT_EQ(detection->tilePosFromWorldPos(eng::Point(200, 30)), eng::Point());
}

TEST_F(CollisionDetectionTest, DestroyingTheActiveModelLeavesNoneActive) {
    CollisionModel* first = model({"#L..R#"});
    CollisionModel* second = model({"#L..R#"});
    ASSERT_TRUE(first && second);
    CollisionDetection* detection = CollisionDetection::I();
    detection->setCollisionModel(first);
    const struct Case {
        CollisionModel* destroyed;
        const char* warning;
        CollisionModel* activeAfter;
    } cases[] = {
        {nullptr, "CollisionDetectionntf_collisionModelIsDestroyed collisionModel is NULL", first},
        {second, nullptr, first},
        {first, "CollisionDetectionntf_collisionModelIsDestroyed Active Collisionmodel is destroyed", nullptr},
    };
    for (const Case& c : cases) {
        LogCapture log;
        detection->ntf_collisionModelIsDestroyed(c.destroyed);
        if (c.warning)
            EXPECT_TRUE(log.contains(c.warning));
        else
            EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(detection->getCollisionModel(), c.activeAfter);
    }
    EXPECT_EQ(detection->collide(eng::Point(10, 10)), nullptr);
}

} // namespace
