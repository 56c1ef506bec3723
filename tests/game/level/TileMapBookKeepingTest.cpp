/*
 * Builds small stage scripts and checks the order in which their candidates come out, where the
 * stream wraps, and what happens to build steps taken out of turn. A stage is opened, filled and
 * archived, and draws then walk through the archived stages one after another. The stages used for
 * order checks hold a single candidate with its own object layer, so the layer drawn tells which
 * stage it came from. The second fixture adds the generated maps and the obstacle controller, to
 * follow a script from preloading to queued obstacles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/level/ObstaclesSpawnController.h"
#include "game/level/TileMapSplitup.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/TextureCache.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

class TileMapBookKeepingTest : public LevelTest {
protected:
    // Fixing the generator at 0 makes draws repeatable. In a stage of one candidate the pick is
    // the same for any number, so the order of stages alone shapes the stream.
    void SetUp() override { sys::Random::override32([] { return 0u; }); }

    // A stage of one candidate: piece 27 with the given object layer.
    static void addStage(const std::string& name, int layer) {
        // The order matters: a candidate goes into the stage that is open, and the stage joins the
        // script when it is archived. The script takes over the new candidate, so nothing here
        // deletes it.
        bk()->prepareTileMapContainer(name);
        bk()->addTileMapDef(new TileMapDef(splitupOf(27), layer));
        bk()->archiveTileMapContainer();
    }

    // The object layers of the next n candidates of the stream.
    static std::vector<int> stream(int n) {
        std::vector<int> layers;
        for (int i = 0; i < n; ++i) {
            TileMapDef* def = bk()->getNextTileMapDef();
            // A null draw is recorded as -1, so a stage that yields nothing still shows its place
            // in the sequence.
            layers.push_back(def ? def->getObjLayerIdx() : -1);
        }
        return layers;
    }
};

TEST_F(TileMapBookKeepingTest, StreamWrapsToTheLoopStageAfterTheLastStage) {
    addStage("S1", 1);
    // One stage is archived at this point, so the loop index becomes 1, the place that S2 takes
    // next. After 1, 2, 3 the stream goes back to S2 and S1 is not drawn again.
    bk()->setLoopBeginContainerIdxToCur();
    addStage("S2", 2);
    addStage("S3", 3);
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 1u);
    EXPECT_EQ(stream(7), (std::vector<int>{1, 2, 3, 2, 3, 2, 3}));
}

TEST_F(TileMapBookKeepingTest, WithoutLoopPointTheWholeScriptRepeats) {
    addStage("S1", 1);
    addStage("S2", 2);
    addStage("S3", 3);
    // Without a chosen loop point the index stays at 0, so the wrap after S3 leads back to S1.
    EXPECT_EQ(stream(7), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

TEST_F(TileMapBookKeepingTest, StartOverRewindsButKeepsTheLoopPoint) {
    addStage("S1", 1);
    bk()->setLoopBeginContainerIdxToCur();
    addStage("S2", 2);
    addStage("S3", 3);
    // Two draws leave S3 as the next stage. Starting over goes back to S1 and not to the loop
    // stage, while the later wrap still leads to S2: 1, 2, 3, then 2, 3.
    stream(2);
    bk()->startOver();
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 1u);
    EXPECT_EQ(stream(5), (std::vector<int>{1, 2, 3, 2, 3}));
}

TEST_F(TileMapBookKeepingTest, ClearEmptiesTheScriptAndResetsBothIndexes) {
    addStage("S1", 1);
    bk()->setLoopBeginContainerIdxToCur();
    addStage("S2", 2);
    // One draw moves the position to index 1, where the loop point already is. After the clear the
    // script has a single stage at index 0, so both must be back at 0 for T1 to be drawn cleanly.
    stream(1);
    bk()->clear();
    EXPECT_EQ(bk()->getNumTileMaps(), 0);
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 0u);
    addStage("T1", 7);
    EXPECT_EQ(stream(2), (std::vector<int>{7, 7}));
}

TEST_F(TileMapBookKeepingTest, SecondOpenStageIsRefusedAndCandidatesStayInTheFirst) {
    LogCapture log;
    bk()->prepareTileMapContainer("S1");
    bk()->prepareTileMapContainer("S2");
    EXPECT_TRUE(log.contains("TileMapBookKeeping::prepareTileMapContainerPREPARED CONTAINER IS NOT ARCHIVED"));
    // S1 is still the open stage, since the second opening was refused. The candidate therefore
    // lands in S1, and the archive step closes S1; "28/5" is its piece and object layer.
    bk()->addTileMapDef(new TileMapDef(splitupOf(28), 5));
    bk()->archiveTileMapContainer();
    ASSERT_EQ(bk()->getNumTileMaps(), 1);
    EXPECT_EQ(bk()->getTileMapContainer(0)->getName(), "S1");
    EXPECT_EQ(candidatesOf(bk()->getTileMapContainer(0)), "28/5");
}

TEST_F(TileMapBookKeepingTest, RefusedBuildStepsWarnAndChangeNothing) {
    // A refused candidate is deleted; the sanitizer build reports a leak otherwise.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"TileMapBookKeeping::addTileMapDefPREPARED CONTAINER IS NULL",
         [] { bk()->addTileMapDef(new TileMapDef(splitupOf(27), 1)); }},
        {"TileMapBookKeeping::addTileMapDefTileMapDef is NULL",
         [] {
             bk()->prepareTileMapContainer("S");
             bk()->addTileMapDef(nullptr);
             bk()->archiveTileMapContainer();
         }},
        {"TileMapBookKeeping::archiveTileMapContainerPREPARED CONTAINER IS NULL",
         [] { bk()->archiveTileMapContainer(); }},
    };
    for (const auto& [warning, step] : cases) {
        // The script is emptied before each case, so no stage or candidate of the case before can
        // affect the count.
        bk()->clear();
        LogCapture log;
        step();
        EXPECT_TRUE(log.contains(warning)) << warning;
        // Candidates are counted and not stages, because the null case does archive a stage,
        // though an empty one.
        EXPECT_EQ(candidateCount(), 0) << warning;
    }
}

TEST_F(TileMapBookKeepingTest, ClearDiscardsAnOpenStage) {
    bk()->prepareTileMapContainer("OPEN");
    bk()->addTileMapDef(new TileMapDef(splitupOf(27), 1));
    // The open stage is not part of the archived script yet, so clearing has to drop it
    // separately. If it stayed, opening NEXT would be refused with the warning and the archived
    // stage would be OPEN.
    bk()->clear();
    LogCapture log;
    bk()->prepareTileMapContainer("NEXT");
    bk()->archiveTileMapContainer();
    EXPECT_FALSE(log.contains("NOT ARCHIVED"));
    ASSERT_EQ(bk()->getNumTileMaps(), 1);
    EXPECT_EQ(bk()->getTileMapContainer(0)->getName(), "NEXT");
}

TEST_F(TileMapBookKeepingTest, EmptyScriptAnswersNullWithAWarning) {
    LogCapture log;
    EXPECT_EQ(bk()->getNextTileMapDef(), nullptr);
    EXPECT_TRUE(log.contains("TileMapBookKeeping::getNextTileMapDef NO CONTAINERS TO DRAW FROM"));
}

TEST_F(TileMapBookKeepingTest, EmptyStageYieldsNullAndTheStreamMovesOn) {
    addStage("S1", 1);
    bk()->prepareTileMapContainer("EMPTY");
    bk()->archiveTileMapContainer();
    addStage("S3", 3);
    LogCapture log;
    // The empty stage uses up its turn: the draw gives null, and the position still moves on to
    // S3. A caller must be ready for null in the middle of a stream.
    EXPECT_EQ(stream(4), (std::vector<int>{1, -1, 3, 1}));
    EXPECT_TRUE(log.contains("CONTAINER IS EMPTY: EMPTY"));
}

TEST_F(TileMapBookKeepingTest, LoopPointPastTheLastStageLoopsFromTheFirst) {
    addStage("S1", 1);
    addStage("S2", 2);
    // With two stages archived the index becomes 2, one past the last, and no further stage is
    // added to fill it. The wrap then falls back to index 0 and logs a warning.
    bk()->setLoopBeginContainerIdxToCur();
    LogCapture log;
    EXPECT_EQ(stream(5), (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_TRUE(log.contains("LOOP BEGIN IS NOT A CONTAINER"));
}

TEST_F(TileMapBookKeepingTest, PreloadReportsProgressPerStage) {
    addStage("S1", 1);
    addStage("S2", 2);
    addStage("S3", 3);
    // Progress is the index plus one over the number of stages: 1/3, 2/3, then 3/3.
    EXPECT_FLOAT_EQ(bk()->preloadTileMap(0), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(bk()->preloadTileMap(1), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(bk()->preloadTileMap(2), 1.0f);
    // 3 is one past the last index and -1 lies before the first. Both answer 1, the value for
    // finished, along with the logged error.
    for (int bad : {3, -1}) {
        LogCapture log;
        EXPECT_FLOAT_EQ(bk()->preloadTileMap(bad), 1.0f) << bad;
        EXPECT_TRUE(log.contains("TileMapBookKeeping::preloadTileMapERROR")) << bad;
    }
}

TEST_F(TileMapBookKeepingTest, PreloadOfAnEmptyScriptIsCompleteAtOnce) {
    LogCapture log;
    // With no stages index 0 is already out of range, so it is answered like any other bad index.
    EXPECT_FLOAT_EQ(bk()->preloadTileMap(0), 1.0f);
    EXPECT_TRUE(log.contains("preloadTileMapERROR"));
}


// The debug harness over the generated river maps.
class TileMapBookKeepingHarnessTest : public TileMapBookKeepingTest {
protected:
    void SetUp() override {
        TileMapBookKeepingTest::SetUp();
        eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR);
    }
    void TearDown() override {
        delete ObstaclesSpawnController::existing();
        // The loaded maps wait in the frame's release pool, and no frame ends here.
        eng::ReleasePool::get()->drain();
        // The textures are dropped after the pool has let go of the maps that use them.
        eng::TextureCache::get()->removeAll();
        eng::Files::get()->setResourceRoot("");
        TileMapBookKeepingTest::TearDown();
    }
    // What the check queues for a script of the given stages of piece/layer candidates.
    static int queuedBy(const std::vector<std::vector<std::pair<TileMapSplitup*, int>>>& stages) {
        // Both the script and the obstacle controller start afresh, so the returned number belongs
        // to this call alone and results can be added up.
        bk()->clear();
        delete ObstaclesSpawnController::existing();
        for (const auto& stage : stages) {
            bk()->prepareTileMapContainer("S");
            for (const auto& [splitup, layer] : stage) bk()->addTileMapDef(new TileMapDef(splitup, layer));
            bk()->archiveTileMapContainer();
        }
        bk()->debug_check_if_alright1();
        return ObstaclesSpawnController::I()->getNumObstacles();
    }
};

TEST_F(TileMapBookKeepingHarnessTest, PreloadingAllLoadsTheMapsOfEveryStage) {
    EXPECT_TRUE(bk()->preloadAllTileMaps()); // an empty script too
    addStage("S1", 1);
    bk()->prepareTileMapContainer("S2");
    bk()->addTileMapDef(new TileMapDef(splitupOf(28), 2));
    bk()->archiveTileMapContainer();
    LogCapture log;
    EXPECT_TRUE(bk()->preloadAllTileMaps());
    EXPECT_FALSE(log.contains("tilmap was not created"));
    for (int piece : {27, 28}) {
        // Loaded maps are looked up by file name, which is what piece 0 of the splitup gives.
        const PreloadedTileMaps* maps = PreloadedTileMapsController::I()->getTileMaps(splitupOf(piece)->getPiece(0));
        ASSERT_NE(maps, nullptr) << piece;
    }
}

TEST_F(TileMapBookKeepingHarnessTest, TheCheckQueuesTheObjectLayerOfEveryCandidateOfEveryStage) {
    LogCapture log;
    const int a = queuedBy({{{splitupOf(27), 1}}});
    const int b = queuedBy({{{splitupOf(28), 2}}});
    // Both counts must be above zero, or the sum below would hold even if nothing were queued.
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // Two stages with three candidates: piece 27 appears once in each stage and piece 28 once,
    // hence 2 * a + b. A check that drew one candidate per stage would come out lower.
    EXPECT_EQ(queuedBy({{{splitupOf(27), 1}}, {{splitupOf(28), 2}, {splitupOf(27), 1}}}), 2 * a + b);
    EXPECT_FALSE(log.contains("tileMap == NULL"));
}

TEST_F(TileMapBookKeepingHarnessTest, AMapThatDoesNotLoadIsReportedAndTheCheckGoesOn) {
    TileMapSplitup missing;
    missing.addPiece("missing.tmx");
    const int a = queuedBy({{{splitupOf(27), 1}}});
    LogCapture log;
    // The file that cannot load comes first, so reaching the count a proves that the check carried
    // on to the next candidate and that the failed one queued nothing.
    EXPECT_EQ(queuedBy({{{&missing, 1}, {splitupOf(27), 1}}}), a);
    EXPECT_TRUE(log.contains("ObstaclesSpawnControllerparseObstaclesFromTileMaptileMap == NULL"));
}

} // namespace
