/*
 * Covers the table of checkpoints: the display name of each number, and the script that a number
 * adds to the bookkeeping as a row of stages. The fixture's build fills the bookkeeping, and the
 * tests then read its containers or pull pieces from its stream. A script has a loop start, and
 * the stream returns to that stage once it has passed the last one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

class EnvironmentCheckpointDefTest : public LevelTest {
protected:
    // The cast accepts numbers that have no checkpoint, which lets the tests reach the fallback
    // name.
    static std::string nameOf(int number) {
        const auto checkpoint = static_cast<EnvironmentCheckpointDef::CHECKPOINT>(number);
        return EnvironmentCheckpointDef::I()->getCheckPointName(checkpoint);
    }
};

TEST_F(EnvironmentCheckpointDefTest, DisplayNames) {
    // Every number with a name; all others are not found.
    const std::map<int, std::string> named = {
        {0, "1.Green Gills"},     {1, "2.Wet Gills"},       {2, "3.Paper Gills"},      {3, "4.Leather Gills"},
        {4, "5.Copper Gills"},    {5, "6.Iron Gills"},      {6, "7.Silver Gills"},     {7, "8.Golden Gills"},
        {8, "9.Diamond Gills"},   {10, "CHEKPOINT TEST 1"}, {11, "CHEKPOINT TEST 2"},  {12, "CHEKPOINT TEST 3"},
        {13, "TUTORIAL"},         {14, "xmas day 1"},       {15, "xmas day 2"},        {16, "xmas day 3"},
        {39, "nextpeer challenge"},
    };
    // The range goes past both ends of the table and through its gaps, 9 and 17 to 38.
    for (int number = -2; number <= 41; ++number) {
        const auto found = named.find(number);
        EXPECT_EQ(nameOf(number), found != named.end() ? found->second : "CP NAME WAS NOT FOUND") << number;
    }
}

TEST_F(EnvironmentCheckpointDefTest, BridgeStartGoesFirstAndIsNeverRepeated) {
    // Every random pick now yields 0, so the stages and the pieces drawn from them are the same on
    // each run.
    sys::Random::override32([] { return 0u; });
    build(0, true);
    ASSERT_EQ(bk()->getNumTileMaps(), 33);
    EXPECT_EQ(describe()[0], "\" START MAP WITH PELINORA_ON_BRIDGE \": 8/1");
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 30u);
    EXPECT_EQ(bk()->getTileMapContainer(30)->getName(), " STAGE_INFINATE_1 ");
    std::vector<int> stages;
    for (int i = 0; i < 40; ++i) stages.push_back(stageOf(bk()->getNextTileMapDef()));
    EXPECT_EQ(stages[0], 0);
    EXPECT_EQ(stages[32], 32);
    // The loop covers stages 30, 31 and 32: draw 33 is back at 30, and draw 36 starts the third
    // pass. Stage 0, the bridge, does not come again.
    EXPECT_EQ(stages[33], 30);
    EXPECT_EQ(stages[36], 30);
}

TEST_F(EnvironmentCheckpointDefTest, NumbersWithoutScriptAddNothing) {
    // Number 39 is known but has no script, so it stays silent; 40, -1 and 1000 are unknown and
    // warn. The bridge start is added in either case, which gives the single stage.
    struct Case {
        int number;
        bool withBridgeStart;
        int stages;
        bool warns;
    } cases[] = {
        {39, false, 0, false}, {39, true, 1, false}, {40, false, 0, true},
        {40, true, 1, true},   {-1, false, 0, true}, {1000, false, 0, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        build(c.number, c.withBridgeStart);
        EXPECT_EQ(bk()->getNumTileMaps(), c.stages) << c.number;
        EXPECT_EQ(log.contains("EnvironmentCheckpointDef::loadCheckpoint CHECKPOINT WAS NOT RECOGNIZED"), c.warns)
            << c.number;
    }
}

TEST_F(EnvironmentCheckpointDefTest, StreamOfAScriptlessNumberYieldsNull) {
    build(39);
    LogCapture log;
    EXPECT_EQ(bk()->getNextTileMapDef(), nullptr);
    // Reports 1, meaning finished, when there is nothing to load, so a caller that repeats until 1
    // comes to an end.
    EXPECT_FLOAT_EQ(bk()->preloadTileMap(0), 1.0f);
    EXPECT_TRUE(log.contains("NO CONTAINERS TO DRAW FROM"));
}

TEST_F(EnvironmentCheckpointDefTest, ScriptAppendsBehindAStageAlreadyThere) {
    bk()->prepareTileMapContainer("REUSE ACTIVE MAP CONTAINER");
    bk()->addTileMapDef(new TileMapDef(splitupOf(27), 3));
    bk()->archiveTileMapContainer();
    EnvironmentCheckpointDef::I()->createCheckpoint(EnvironmentCheckpointDef::CHECKPOINT(3), false);
    EXPECT_EQ(bk()->getNumTileMaps(), 43);
    EXPECT_EQ(bk()->getTileMapContainer(0)->getName(), "REUSE ACTIVE MAP CONTAINER");
    // The loop start is an index into the whole list, so the stage already in front pushes it back
    // by one, from 35 to 36.
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 36u);
    EXPECT_EQ(bk()->getTileMapContainer(36)->getName(), " STAGE_INFINATE_1 ");
}

} // namespace
