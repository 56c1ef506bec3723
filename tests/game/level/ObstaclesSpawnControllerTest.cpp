/*
 * Feeds spawn ids and tile map layers to the spawn controller and checks what it queues and
 * releases. An id with a point becomes at most one record, the queue is ordered by height, and an
 * update hands the records on or below a line that moves with the camera to the obstacles, the
 * camera zoom, the speed or the sound cues. Tests queue first, then update, and read the effect
 * from the receivers' shared singletons or from the entity count. Refused input is checked through
 * captured log text, so the capture has to exist before the call.
 */
#include "game/level/ObstaclesSpawnController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/Files.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/game/level/SpawnTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using OT = OBSTACLES_TYPES;

// What one spawn id makes: an obstacle type, a zoom preset, a speed change, a sound event, or none.
enum Made { OBSTACLE, ZOOM, SPEED, SOUND, SILENT, UNKNOWN };
// The meaning of value depends on made: it is compared with the record's type, zoom, boost or
// sound. SILENT and UNKNOWN rows make no record, so their 0 is never read.
struct IdRow {
    int id;
    Made made;
    int value;
};

// Written from the designers' id list, one row per id.
const IdRow kIds[] = {
    {-1, UNKNOWN, 0}, {0, UNKNOWN, 0},   {1, OBSTACLE, 2},   {2, OBSTACLE, 3},   {3, SILENT, 0},
    {4, SILENT, 0},   {5, OBSTACLE, 4},  {6, OBSTACLE, 5},   {7, OBSTACLE, 6},   {8, OBSTACLE, 7},
    {9, OBSTACLE, 23}, {10, OBSTACLE, 11}, {11, OBSTACLE, 17}, {12, OBSTACLE, 19}, {13, OBSTACLE, 18},
    {14, OBSTACLE, 20}, {15, OBSTACLE, 22}, {16, OBSTACLE, 21}, {17, ZOOM, 1},      {18, ZOOM, 2},
    {19, ZOOM, 3},    {20, ZOOM, 4},     {21, ZOOM, 5},      {22, ZOOM, 6},      {23, ZOOM, 7},
    {24, OBSTACLE, 12}, {25, OBSTACLE, 8}, {26, OBSTACLE, 9},  {27, OBSTACLE, 10}, {28, SPEED, 1},
    {29, SPEED, 2},   {30, OBSTACLE, 13}, {31, OBSTACLE, 14}, {32, OBSTACLE, 15}, {33, OBSTACLE, 28},
    {34, OBSTACLE, 29}, {35, OBSTACLE, 30}, {36, OBSTACLE, 31}, {37, OBSTACLE, 32}, {38, OBSTACLE, 33},
    {39, OBSTACLE, 24}, {40, OBSTACLE, 25}, {41, OBSTACLE, 26}, {42, OBSTACLE, 27}, {43, OBSTACLE, 16},
    {44, OBSTACLE, 44}, {45, OBSTACLE, 46}, {46, OBSTACLE, 47}, {47, OBSTACLE, 48}, {48, OBSTACLE, 49},
    {49, SOUND, 0},   {50, SOUND, 1},    {51, SOUND, 2},     {52, SOUND, 3},     {53, OBSTACLE, 50},
    {54, OBSTACLE, 51}, {55, OBSTACLE, 52}, {56, OBSTACLE, 53}, {57, OBSTACLE, 54}, {58, OBSTACLE, 55},
    {59, OBSTACLE, 56}, {60, OBSTACLE, 45}, {61, UNKNOWN, 0},  {62, UNKNOWN, 0},   {63, UNKNOWN, 0},
    {64, UNKNOWN, 0}, {65, SOUND, 4},    {66, OBSTACLE, 57}, {67, OBSTACLE, 58}, {68, OBSTACLE, 59},
    {69, OBSTACLE, 60}, {70, OBSTACLE, 61}, {71, OBSTACLE, 62}, {72, OBSTACLE, 42}, {73, OBSTACLE, 43},
    {74, UNKNOWN, 0}, {75, UNKNOWN, 0},  {76, UNKNOWN, 0},   {77, UNKNOWN, 0},   {78, UNKNOWN, 0},
    {79, UNKNOWN, 0}, {80, OBSTACLE, 38}, {81, UNKNOWN, 0},  {1000, UNKNOWN, 0},
};

// Tests that need no map leave it null, and only those that call loadMap change the resource root
// before TearDown.
class ObstaclesSpawnControllerTest : public SpawnTest {
protected:
    // The fixture map, placed at world (0, 3000).
    void loadMap() {
        eng::Files::get()->setResourceRoot(TOVIK_FIXTURES_DIR "/spawn");
        map = eng::TileMapNode::load("spawn_layers.tmx", Globals::I()->isHd(), "");
        ASSERT_NE(map, nullptr);
        // This reference belongs to the test and is given back in TearDown, so the map stays
        // usable for the whole test.
        map->retain();
    }
    void TearDown() override {
        if (map) map->release();
        eng::Files::get()->setResourceRoot("");
        SpawnTest::TearDown();
    }
    // The id comes in as finished text because the controller writes it with thousands grouping.
    // The second NOT SET is the description that the tests pass to evaluateObstacle.
    static std::string unknownWarning(const std::string& id) {
        return "ObstaclesSpawnControllerevaluateObstacle OBSTACLE WAS NOT RECOGNIZED: NOT SET OBSTACLE: " + id;
    }
    // Queues a tutorial prompt point; its release shows as one more entity.
    void queuePrompt(float y) { spawner->evaluateObstacle(66, 0.f, y, "NOT SET"); }

    eng::TileMapNode* map = nullptr;
};

TEST_F(ObstaclesSpawnControllerTest, EverySpawnIdMakesItsRecordOrNoneWithTheWarningForUnknownIds) {
    for (const IdRow& row : kIds) {
        SCOPED_TRACE("spawn id " + std::to_string(row.id));
        LogCapture log;
        // The helper builds a record without queueing it and the caller owns the result. The next
        // call makes a second, queued record from the same id, which is why the count below is 1
        // and not 2.
        std::unique_ptr<SpawnObstacle> record(spawner->evaluateObstacleHelper(row.id, 5.f, 7.f));
        spawner->evaluateObstacle(row.id, 5.f, 7.f, "NOT SET");
        const bool warned = log.contains(unknownWarning(UtilityController::I()->intToString(row.id, true)));
        EXPECT_EQ(warned, row.made == UNKNOWN);
        // Nothing was queued for these ids, so the loop can go on without a reset.
        if (row.made == SILENT || row.made == UNKNOWN) {
            EXPECT_EQ(record, nullptr);
            EXPECT_EQ(spawner->getNumObstacles(), 0);
            if (row.made == SILENT) {
                EXPECT_TRUE(log.lines().empty());
            }
            continue;
        }
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(spawner->getNumObstacles(), 1);
        // Empties the queue so that the next id starts from 0 again. The helper's record is a
        // separate object and can still be read afterwards.
        spawner->reset();
        EXPECT_EQ(record->x, 5.f);
        EXPECT_EQ(record->y, 7.f);
        switch (row.made) {
        case OBSTACLE:
            EXPECT_EQ(record->kind, SpawnObstacle::ST_OBSTACLE);
            EXPECT_EQ(record->type, row.value);
            break;
        case ZOOM:
            EXPECT_EQ(record->kind, SpawnObstacle::ST_CAMERA_ZOOM);
            EXPECT_EQ(record->zoom, row.value);
            break;
        case SPEED:
            EXPECT_EQ(record->kind, SpawnObstacle::ST_SPEED);
            EXPECT_EQ(record->boost, row.value);
            break;
        // Only SOUND gets here: SILENT and UNKNOWN rows have already left the loop body.
        default:
            EXPECT_EQ(record->kind, SpawnObstacle::ST_SOUND);
            EXPECT_EQ(record->sound, row.value);
        }
    }
}

TEST_F(ObstaclesSpawnControllerTest, TheUnknownIdIsWrittenWithGrouping) {
    LogCapture log;
    spawner->evaluateObstacle(12345, 0.f, 0.f, "NOT SET");
    EXPECT_TRUE(log.contains(unknownWarning("12,345")));
}

TEST_F(ObstaclesSpawnControllerTest, EveryPropertyOfATileIsOneRecordAtTheObjectsPointDoubledOnHd) {
    ASSERT_TRUE(Globals::I()->isHd());
    loadMap();
    LogCapture log;
    spawner->parseObstaclesFromTileMap(map, eng::Point(0, 3000), 1, "");
    // The object without a tile and the tile without properties are skipped without a word.
    EXPECT_TRUE(log.lines().empty());
    // One tile with two properties gives two records at the same point. Their heights are equal,
    // so they stay in parse order, rock before piranha.
    ASSERT_EQ(spawner->getNumObstacles(), 2);
    const SpawnObstacle* rock = spawner->records()[0];
    const SpawnObstacle* piranha = spawner->records()[1];
    EXPECT_EQ(rock->type, OT::OBSTACLES_ROCK);
    EXPECT_EQ(piranha->type, OT::OBSTACLES_PIRANHIA);
    for (const SpawnObstacle* r : {rock, piranha}) {
        EXPECT_EQ(r->kind, SpawnObstacle::ST_OBSTACLE);
        // The map's origin (0, 3000) is added undoubled: what remains is (232, 432), the object's
        // point already doubled for HD.
        EXPECT_FLOAT_EQ(r->x, 232.f);
        EXPECT_FLOAT_EQ(r->y, 3432.f);
    }
}

TEST_F(ObstaclesSpawnControllerTest, AnUnknownIdInALayerIsReportedAndTheRestOfTheLayerStillQueued) {
    loadMap();
    LogCapture log;
    // The origin's x of 10 is part of both results: 42 is 10 + 32 and 298 is 10 + 288.
    spawner->parseObstaclesFromTileMap(map, eng::Point(10, 0), 2, "");
    EXPECT_TRUE(log.contains(unknownWarning("61")));
    ASSERT_EQ(spawner->getNumObstacles(), 2);
    EXPECT_FLOAT_EQ(spawner->records()[0]->x, 42.f);
    EXPECT_FLOAT_EQ(spawner->records()[1]->x, 298.f);
}

TEST_F(ObstaclesSpawnControllerTest, AMissingLayerOrMapIsReportedAndQueuesNothing) {
    loadMap();
    LogCapture log;
    spawner->parseObstaclesFromTileMap(map, eng::Point(), 7, "");
    EXPECT_TRUE(log.contains("ObstaclesSpawnControllerparseObstaclesFromTileMapNO OBJECT LAYER FOUND: NOT SET"));
    // A null map gets its own message and must be caught before any layer is looked up.
    spawner->parseObstaclesFromTileMap(nullptr, eng::Point(), 1, "");
    EXPECT_TRUE(log.contains("ObstaclesSpawnControllerparseObstaclesFromTileMaptileMap == NULL"));
    EXPECT_EQ(spawner->getNumObstacles(), 0);
}

// Each record's x is its index in the arrays, so the list of x values shows the order. Height 100
// gives 1 and 4, height 300 gives 0 and 2, and height 800 gives 3.
TEST_F(ObstaclesSpawnControllerTest, RecordsQueueByHeightAndEqualHeightsKeepTheirParseOrder) {
    const int ids[] = {17, 1, 23, 5, 2};
    const float ys[] = {300, 100, 300, 800, 100};
    for (int i = 0; i < 5; ++i) spawner->evaluateObstacle(ids[i], static_cast<float>(i), ys[i], "NOT SET");
    std::vector<float> order;
    for (const SpawnObstacle* r : spawner->records()) order.push_back(r->x);
    EXPECT_EQ(order, (std::vector<float>{1, 4, 0, 2, 3}));

    // Both zoom points are due: the one parsed last, preset 7 (0.7), is the last applied, so the zoom
    // eases from 1 towards 0.7 by 0.025 of the way.
    spawner->update();
    // The four records at 100 and 300 are released in one update, and the one at 800 is still
    // above the line.
    EXPECT_EQ(spawner->getNumObstacles(), 1);
    CameraZoomController::I()->update();
    // The expected scale is 1 + 0.025 * (0.7 - 1) = 0.9925. Had preset 1 been applied last, the
    // target would differ.
    EXPECT_FLOAT_EQ(World::I()->getScale(), 1.f + 0.025f * (0.7f - 1.f));
}

TEST_F(ObstaclesSpawnControllerTest, ARecordOnTheReleaseLineGoesAndOneAboveItWaitsForTheCamera) {
    queuePrompt(kLineY + 1.f);
    queuePrompt(kLineY);
    spawner->update();
    EXPECT_EQ(entities(), 1);
    EXPECT_EQ(spawner->getNumObstacles(), 1);
    // The camera has not moved, so a second update must not release the waiting record.
    spawner->update();
    EXPECT_EQ(entities(), 1);
    moveCamera(1.f);
    // Passes as soon as one of the calls returns false; the second runs only if the first returned
    // true. Either way the waiting record must be out afterwards.
    EXPECT_FALSE(spawner->updateCreateObstacles() && spawner->updateCreateObstacles());
    EXPECT_EQ(entities(), 2);
    EXPECT_FALSE(spawner->updateCreateObstacles());
}

// The first update stops at the limit of 102 and the second releases the other 48, so a surplus is
// delayed and not lost.
TEST_F(ObstaclesSpawnControllerTest, AtMost102RecordsAreReleasedPerFrame) {
    for (int i = 0; i < 150; ++i) queuePrompt(static_cast<float>(i));
    spawner->update();
    EXPECT_EQ(entities(), 102);
    spawner->update();
    EXPECT_EQ(entities(), 150);
    EXPECT_EQ(spawner->getNumObstacles(), 0);
}

TEST_F(ObstaclesSpawnControllerTest, ResetDeletesEveryRecord) {
    for (int i = 0; i < 3; ++i) queuePrompt(0.f);
    spawner->reset();
    EXPECT_EQ(spawner->getNumObstacles(), 0);
    // An update after the reset shows that no deleted record is still reachable for release.
    spawner->update();
    EXPECT_EQ(entities(), 0);
}

TEST_F(ObstaclesSpawnControllerTest, SpeedAndSoundRecordsReachTheirReceivers) {
    CueProbe* cues = new CueProbe();
    const float start = SpeedController::I()->getSpeed();
    spawner->evaluateObstacle(28, 0, 0, "NOT SET");
    spawner->update();
    EXPECT_NEAR(SpeedController::I()->getSpeed() - start, 0.005f, 1e-6f);
    spawner->evaluateObstacle(29, 0, 0, "NOT SET");
    spawner->evaluateObstacle(29, 0, 0, "NOT SET");
    spawner->update();
    // Id 28 added 0.005 and the two records of id 29 together take away 0.01, which leaves 0.005
    // below the start. Equal records are therefore applied separately, not merged.
    EXPECT_NEAR(SpeedController::I()->getSpeed() - start, -0.005f, 1e-6f);

    spawner->evaluateObstacle(51, 0, 0, "NOT SET");
    spawner->update();
    EXPECT_EQ(cues->queued(), 1u);
}

} // namespace
