#include <gtest/gtest.h>

#include "game/level/OnlyOneInstanceController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/platform/AndroidLocalization.h"
#include "game/run/PowerupController.h"
#include "game/run/PowerupSpawnController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasBoosterController.h"
#include "tests/game/level/ObstacleTestSupport.h"
#include "tests/game/level/SpawnTestSupport.h"
#include "tests/game/level/StreamTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

// Checkpoint 0 streamed up the test river with the spawner releasing what the maps place, as a run's frame
// orders it: the maps, then the spawner, then the obstacles, each of them built as the test kind.
class RiverSpawnRunTest : public StreamTest {
protected:
    void SetUp() override {
        SetUpRiver(TOVIK_TEST_ASSETS_DIR);
        delete ObstaclesSpawnController::existing();
        spawner = new SpawnProbe();
        kinds = new TestKindController();
    }
    void TearDown() override {
        delete spawner;
        delete kinds;
        deleteSpawnReceivers();
        deletePowerupSpawnReceivers();
        StreamTest::TearDown();
    }

    SpawnProbe* spawner = nullptr;
    TestKindController* kinds = nullptr;
};

TEST_F(RiverSpawnRunTest, EveryRecordOfThePassedMapsIsReleasedAndEveryIdIsKnown) {
    float progress = 0;
    for (int call = 0; call < 100 && progress < 1.f; ++call)
        progress = CheckpointController::I()->request_loadCheckpoint_environment_no_headstart();
    ASSERT_GE(progress, 1.f);

    LogCapture log;
    eng::Node* world = World::I()->getTranslationNode();
    int parsed = 0, maps = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        world->setPosition(world->getPosition() - eng::Point(0, 16));
        FishInteractive::I()->setPos(World::I()->convertScreenPosToWorldpos(eng::Point(160, 100)));
        const int queued = spawner->getNumObstacles();
        TileMapItem* newest = TileMapController::I()->getNewestTileMapItem();
        TileMapController::I()->update();
        if (TileMapController::I()->getNewestTileMapItem() != newest) ++maps;
        parsed += spawner->getNumObstacles() - queued;
        spawner->update();
        ObstacleController::I()->update();
        // Nothing at or below the release line is left behind.
        const float line = World::I()->convertScreenPosToWorldpos(eng::Point(0, 720)).y;
        if (!spawner->records().empty()) {
            ASSERT_GT(spawner->records().front()->y, line) << frame;
        }
    }
    EXPECT_GE(maps, 5);
    // A dozen and more records to a map.
    EXPECT_GT(parsed - spawner->getNumObstacles(), 12 * 5);
    EXPECT_FALSE(log.contains("OBSTACLE WAS NOT RECOGNIZED"));
    EXPECT_FALSE(log.contains("NO OBJECT LAYER FOUND"));

    // A new run starts with neither records nor obstacles.
    const int live = kinds->getNumberOfObstacles();
    EXPECT_GT(live, 12 * 5 / 2);
    TestObstacle::journal.clear();
    SessionController::I()->goBackToTheBeginning();
    EXPECT_EQ(spawner->getNumObstacles(), 0);
    EXPECT_EQ(kinds->getNumberOfObstacles(), 0);
    EXPECT_EQ(static_cast<int>(TestObstacle::journal.size()), 2 * live);
}

} // namespace
