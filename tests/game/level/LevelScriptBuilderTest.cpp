/*
 * Turns written level scripts into stages of the tile map book-keeping and compares the result as
 * text. The fixture's append clears the book-keeping before it builds, so those stages come from
 * the rows just given. The expected text is made by candidatesOf and describe, which find a
 * piece's number again through the catalogue. Malformed candidates and missing references are
 * checked in the captured log as well as in the stages that remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/LevelScriptBuilder.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

class LevelScriptBuilderTest : public LevelTest {
protected:
    // The array is taken by reference so that its length stays in the type; a pointer parameter
    // would lose it before the LevelScript is built.
    template <size_t N>
    static void append(const LevelScript::Row (&rows)[N]) {
        bk()->clear();
        LevelScriptBuilder::append(LevelScript(rows));
    }
};

TEST_F(LevelScriptBuilderTest, NotationExpandsInTheWrittenOrder) {
    // Layers form the outer loop and pieces the inner one: {47 50}/1-2 puts both pieces on layer 1
    // before either is on layer 2. A repeat such as x3 adds the same candidate again.
    const std::pair<const char*, const char*> cases[] = {
        {"27/1", "27/1"},
        {"28/1x2 30/1", "28/1 28/1 30/1"},
        {"41/1-3", "41/1 41/2 41/3"},
        {"16/1-1", "16/1"},
        {"37/{3 1 2}", "37/3 37/1 37/2"},
        {"{27 28 42}/4", "27/4 28/4 42/4"},
        {"{47 50}/1-2", "47/1 50/1 47/2 50/2"},
        {"A/1-2", "27/1 28/1 30/1 31/1 33/1 27/2 28/2 30/2 31/2 33/2"},
        {"B/4 37/7x3", "51/4 52/4 53/4 54/4 55/4 37/7 37/7 37/7"},
        {"  105/{31 41 51}  ", "105/31 105/41 105/51"},
        {"", ""},
    };
    for (const auto& [notation, expanded] : cases) {
        const LevelScript::Row rows[] = {{" S ", notation}};
        append(rows);
        // The empty notation must also give one stage, just without candidates.
        ASSERT_EQ(bk()->getNumTileMaps(), 1) << notation;
        EXPECT_EQ(candidatesOf(bk()->getTileMapContainer(0)), expanded) << notation;
    }
}

TEST_F(LevelScriptBuilderTest, BarsChainStagesOfOneName) {
    const LevelScript::Row rows[] = {{" canoe 1 ", "58/2 | 59/2|60/2"}, SCRIPT_LOOP, {"END", "7/1"}};
    append(rows);
    EXPECT_EQ(describe(), (std::vector<std::string>{"\" canoe 1 \": 58/2", "\" canoe 1 \": 59/2",
                                                    "\" canoe 1 \": 60/2", "\"END\": 7/1"}));
    // The bars turn the first row into stages 0 to 2 and the loop marker adds no stage, so the
    // loop begins at index 3.
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 3u);
}

TEST_F(LevelScriptBuilderTest, UnreadableCandidatesWarnAndAreSkipped) {
    const std::pair<const char*, const char*> cases[] = {
        {"28/", "27/1 28/2"},    {"x/1", "27/1 28/2"},  {"28/3-1", "27/1 28/2"}, {"28/1y", "27/1 28/2"},
        {"{}/1", "27/1 28/2"},   {"28/{}", "27/1 28/2"}, {"28/1x", "27/1 28/2"},  {"C/1", "27/1 28/2"},
        {"28-29/1", "27/1 28/2"},
        {"{28/1", "27/1"}, // an open brace runs to the end of the stage
    };
    for (const auto& [bad, kept] : cases) {
        const std::string text = std::string("27/1 ") + bad + " 28/2";
        const LevelScript::Row rows[] = {{" S ", text.c_str()}};
        LogCapture log;
        append(rows);
        EXPECT_TRUE(log.contains("LevelScriptBuilder::append CANDIDATES NOT UNDERSTOOD: ")) << bad;
        EXPECT_EQ(candidatesOf(bk()->getTileMapContainer(0)), kept) << bad;
    }
}

// Declared ahead because the last row of the table refers to the script that is built from that
// same table.
const LevelScript& source();
constexpr LevelScript::Row kSource[] = {
    {"ONE", "27/1"}, SCRIPT_LOOP, {"CHAIN", "28/1 | 30/1 | 31/1"}, {"FIVE", "33/5"}, {&source, 2}};
constexpr LevelScript kSourceScript(kSource);
const LevelScript& source() { return kSourceScript; }

TEST_F(LevelScriptBuilderTest, ReferencesTakeStagesByPositionAndIgnoreTheSourcesLoop) {
    // Positions count from 1 after the bars are expanded, and the range 4 to 6 includes both ends.
    const LevelScript::Row rows[] = {{&source, 4, 6}, SCRIPT_LOOP, {&source, 1}};
    append(rows);
    // Position 6 of the source is itself a reference to its position 2.
    EXPECT_EQ(describe(),
              (std::vector<std::string>{"\"CHAIN\": 31/1", "\"FIVE\": 33/5", "\"CHAIN\": 28/1", "\"ONE\": 27/1"}));
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 3u);
}

const LevelScript& circular();
constexpr LevelScript::Row kCircular[] = {{"ONE", "27/1"}, {&circular, 2}};
constexpr LevelScript kCircularScript(kCircular);
const LevelScript& circular() { return kCircularScript; }

TEST_F(LevelScriptBuilderTest, ReferenceToNoStageWarnsAndAddsNothing) {
    // The source has positions 1 to 6, so 7 and 0 both miss. Position 2 of the circular script
    // refers to itself and must end in a warning, not in endless recursion.
    const LevelScript::Row rows[] = {{&source, 7}, {&source, 0}, {&circular, 1, 2}};
    LogCapture log;
    append(rows);
    EXPECT_EQ(describe(), (std::vector<std::string>{"\"ONE\": 27/1"}));
    EXPECT_TRUE(log.contains("LevelScriptBuilder::append REFERENCED STAGE WAS NOT FOUND: 7"));
    EXPECT_TRUE(log.contains("LevelScriptBuilder::append REFERENCED STAGE WAS NOT FOUND: 0"));
    EXPECT_TRUE(log.contains("LevelScriptBuilder::append REFERENCED STAGE WAS NOT FOUND: 2"));
}

TEST_F(LevelScriptBuilderTest, AppendsBehindWhatTheBookKeepingHolds) {
    const LevelScript::Row rows[] = {{"FIRST", "8/1"}};
    const LevelScript::Row more[] = {{"A", "27/1"}, SCRIPT_LOOP, {"B", "28/1"}};
    append(rows);
    // Called directly, since the fixture's append would clear the first stage away.
    LevelScriptBuilder::append(LevelScript(more));
    EXPECT_EQ(describe(), (std::vector<std::string>{"\"FIRST\": 8/1", "\"A\": 27/1", "\"B\": 28/1"}));
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 2u);
}

} // namespace
