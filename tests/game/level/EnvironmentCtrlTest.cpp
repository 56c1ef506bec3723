/*
 * Drives the controller that loads a checkpoint in small steps and then hands out the river's map
 * files one by one. Each load_checkpoint call does one part of the work and returns the progress
 * so far; the caller repeats it until it gets 1. Loading fills two stores, the bookkeeping with
 * the script and the pool with the maps, and unloading empties both. After that getNextTileMap2
 * answers a file name with its object layer index, in the order of the script.
 */
#include "game/level/EnvironmentCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/level/StreamTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using Piece = std::pair<std::string, int>;
using CP = EnvironmentCheckpointDef::CHECKPOINT;

class EnvironmentCtrlTest : public StreamTest {
protected:
    static EnvironmentCtrl* env() { return EnvironmentCtrl::I(); }

    // Calls the load until it reports 1 (at most `limit` calls) and answers every progress.
    static std::vector<float> load(CP checkpoint, bool headstart, bool reuse = false, Piece* active = nullptr,
                                   int limit = 100) {
        // The first call is made in any case, because its return value is what the loop tests. The
        // limit stops a load that never reaches 1, and the size checks in the tests then show it.
        std::vector<float> progress;
        do progress.push_back(env()->load_checkpoint(checkpoint, headstart, reuse, active));
        while (progress.back() < 1.f && static_cast<int>(progress.size()) < limit);
        return progress;
    }

    // 0.1, 0.2, then one stage per call.
    static std::vector<float> expectedProgress(int stages) {
        // For 33 stages this makes 35 values: stage 1 gives 0.2 + 0.8 / 33, about 0.224, and stage
        // 33 gives 1. With no stages it stops at 0.2.
        std::vector<float> progress = {0.1f, 0.2f};
        for (int k = 1; k <= stages; ++k)
            progress.push_back(0.2f + 0.8f * (static_cast<float>(k) / static_cast<float>(stages)));
        return progress;
    }
};

class EnvironmentCtrlOnGeneratedMapsTest : public EnvironmentCtrlTest {
protected:
    // Replaces the inherited set-up, so that scripts name map files found in the assets directory.
    void SetUp() override { SetUpRiver(TOVIK_ASSETS_DIR); }
};

TEST_F(EnvironmentCtrlOnGeneratedMapsTest, CheckpointZeroWithTheBridgeStartLoadsOneStagePerCall) {
    const std::vector<float> progress = load(static_cast<CP>(0), true);
    EXPECT_EQ(bk()->getNumTileMaps(), 33);
    const std::vector<float> expected = expectedProgress(33);
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(progress[i], expected[i]) << i;
    // Every file of the script is in the pool, free.
    for (int i = 0; i < bk()->getNumTileMaps(); ++i) {
        const TileMapDefContainer* stage = bk()->getTileMapContainer(i);
        for (int j = 0; j < stage->getNumTileMapDefs(); ++j) {
            const PreloadedTileMaps* maps =
                PreloadedTileMapsController::I()->getTileMaps(stage->getTileMapDef(j)->getTileMap(0));
            ASSERT_NE(maps, nullptr);
            // One map is expected however often the script names the file.
            EXPECT_EQ(maps->getNumMaps(), 1);
        }
    }
    // Done: the next call starts a new load.
    EXPECT_FLOAT_EQ(env()->load_checkpoint(static_cast<CP>(0), false, false, nullptr), 0.1f);
    // At 0.1 the old script and the pool are already emptied, while the new script has not been
    // built yet.
    EXPECT_EQ(bk()->getNumTileMaps(), 0);
    EXPECT_EQ(PreloadedTileMapsController::I()->getNumFiles(), 0);
}

TEST_F(EnvironmentCtrlOnGeneratedMapsTest, AReusedMapComesFirstAndDropsTheHeadStart) {
    // Built only to learn the number of stages and a file name that exists; the load below throws
    // this script away and makes its own.
    build(0, false);
    const int stagesWithout = bk()->getNumTileMaps();
    const std::string file = bk()->getTileMapContainer(0)->getTileMapDef(0)->getTileMap(0);
    Piece active(file, 3);
    const std::vector<float> progress = load(static_cast<CP>(0), true, true, &active);
    EXPECT_EQ(progress.size(), expectedProgress(stagesWithout + 1).size());
    // The head start is asked for but not added: 32 script stages and the reused map make 33,
    // where a bridge as well would make 34.
    ASSERT_EQ(bk()->getNumTileMaps(), stagesWithout + 1);
    const TileMapDefContainer* first = bk()->getTileMapContainer(0);
    EXPECT_EQ(first->getName(), "REUSE ACTIVE MAP CONTAINER");
    ASSERT_EQ(first->getNumTileMapDefs(), 1);
    EXPECT_EQ(first->getTileMapDef(0)->getTileMap(0), file);
    EXPECT_EQ(first->getTileMapDef(0)->getObjLayerIdx(), 3);
    EXPECT_EQ(first->getTileMapDef(0)->getSplitup()->getDebugName(), "REUSE ACTIVE MAP " + file);
    // The stream gives back the pair it was handed, file and layer 3, so the river goes on with
    // the same map.
    EXPECT_EQ(env()->getNextTileMap2(), active);

    // A map without an object layer is not reused, and a reload frees the reused piece.
    Piece none(file, -1);
    load(static_cast<CP>(0), false, true, &none);
    EXPECT_EQ(bk()->getNumTileMaps(), stagesWithout);
}

TEST_F(EnvironmentCtrlTest, TheOnlineRaceLoadsNothingAndEndsAtOnce) {
    SessionController::I()->setNextpeerSessionActive(true);
    LogCapture log;
    // With a session active no script is built, so there is no stage to step through and the third
    // call already reports 1.
    EXPECT_EQ(load(static_cast<CP>(0), false), (std::vector<float>{0.1f, 0.2f, 1.f}));
    EXPECT_EQ(bk()->getNumTileMaps(), 0);
    EXPECT_TRUE(log.contains("TileMapBookKeeping::preloadTileMapERROR"));
}

TEST_F(EnvironmentCtrlTest, TheStreamWalksOneFilePerCallAndWraps) {
    script({"stream_a.tmx", "stream_b.tmx", "stream_c.tmx"});
    const std::vector<Piece> expected = {
        {"stream_a.tmx", 1}, {"stream_b.tmx", 1}, {"stream_c.tmx", 1}, {"stream_a.tmx", 1}, {"stream_b.tmx", 1}};
    for (const Piece& piece : expected) EXPECT_EQ(env()->getNextTileMap2(), piece);
    // Five draws ended on stream_b, so stream_c would follow. Both objects are started over here,
    // and the stream is back at its first file.
    bk()->startOver();
    env()->startOver();
    EXPECT_EQ(env()->getNextTileMap2(), expected[0]);
}

TEST_F(EnvironmentCtrlTest, AnEmptyScriptOrAPieceWithoutAFileYieldsNoFile) {
    LogCapture log;
    // With no stage at all, both halves of the pair are the fallback values. Below, a piece
    // without a file loses only the name and keeps its layer, 4.
    EXPECT_EQ(env()->getNextTileMap2(), Piece("", -1));
    EXPECT_TRUE(log.contains("EnvironmentCtrl::getNextTileMap2ERROR1"));

    TileMapSplitup empty;
    bk()->prepareTileMapContainer("empty");
    bk()->addTileMapDef(new TileMapDef(&empty, 4));
    bk()->archiveTileMapContainer();
    log.clear();
    EXPECT_EQ(env()->getNextTileMap2(), Piece("", 4));
    EXPECT_TRUE(log.contains("EnvironmentCtrl::getNextTileMap2ERROR3"));
    EXPECT_TRUE(log.contains("TileMapDef::getTileMapERROR"));
    // The definition holds a pointer to the local splitup, so it has to leave the bookkeeping
    // before that variable goes out of scope.
    bk()->clear();
}

// A load that starts while the river shows pooled maps empties the river first.
TEST_F(EnvironmentCtrlTest, UnloadingWithALiveChainEmptiesTheRiverFirst) {
    script({"stream_a.tmx", "stream_b.tmx"});
    // This update puts pooled maps on the river, which is the state the unload has to cope with.
    TileMapController::I()->update();
    ASSERT_NE(TileMapController::I()->getNewestTileMapItem(), nullptr);
    EnvironmentCtrl::hacky_unload_please_refactor();
    EXPECT_EQ(TileMapController::I()->getNewestTileMapItem(), nullptr);
    EXPECT_EQ(PreloadedTileMapsController::I()->getNumFiles(), 0);
    EXPECT_EQ(bk()->getNumTileMaps(), 0);
    EXPECT_EQ(mapsShown(), 0u);
    EXPECT_EQ(env()->getNextTileMap2(), Piece("", -1));
}

} // namespace
