/*
 * Pins the content of the level scripts numbered 0 to 38 against expectations written down by
 * hand. Each test builds a script into the shared bk() object and compares its text form from
 * describe(), its counts or its loop index. kScripts covers every script by digest, and the other
 * tests spell out single stages, relations between scripts and the order in which the stream plays
 * them. A build replaces what bk() held, so anything needed from one script must be read before
 * the next is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableDigest.h"

namespace {

class LevelScriptsTest : public LevelTest {
protected:
    // Leaves the built script in bk(), so callers can still read its loop index or its containers
    // afterwards, until the next build.
    static std::vector<std::string> script(int number) {
        build(number);
        return describe();
    }

    // The stages of more than one candidate behind the start stage.
    static std::vector<std::string> multiCandidateStages(int number) {
        const std::vector<std::string> stages = script(number);
        std::vector<std::string> lines;
        // Starts at 1 because scripts that otherwise agree can have different start pieces: script
        // 0 starts with piece 16 and script 8 with piece 18. Index i names the same stage in bk()
        // and in the described lines.
        for (int i = 1; i < bk()->getNumTileMaps(); ++i)
            if (bk()->getTileMapContainer(i)->getNumTileMapDefs() > 1) lines.push_back(stages[i]);
        return lines;
    }
};

// The start stage: one of the start piece's object layers 1 to 9.
std::string startCandidates(int piece) {
    // Gives "16/1 16/2 ... 16/9" for piece 16. The blank goes in front of each entry but the
    // first, so the text has no trailing blank and can be compared exactly.
    std::string candidates;
    for (int layer = 1; layer <= 9; ++layer)
        candidates += (layer > 1 ? " " : "") + std::to_string(piece) + "/" + std::to_string(layer);
    return candidates;
}
// The quotes and the blanks inside them belong to the stage's text form and take part in exact
// comparisons and in the digests.
std::string start(int piece) { return "\" START \": " + startCandidates(piece); }

struct ScriptCase {
    int number;
    int stages;
    // Sum over all the stages, the nine of the start stage included where the script begins with
    // start().
    int candidates;
    unsigned int loop;     // 0-based
    bool hasLoopMark;      // without one the stream loops from the first stage, a bridge start included
    std::string firstStage;
    // Of the script as written out apart from the code: one line per stage, "name": and then every
    // candidate in draw order as p/l, repeats written out, separated by blanks (as describe() gives it).
    std::uint64_t digest;
};

// Rows are looked up by number, so their order doesn't matter. Rows 3 and 25 carry the same digest
// because the two scripts are equal, which a later test also checks stage by stage. A deliberate
// change to a script needs its digest updated here, together with any counts, loop index or first
// stage it affects.
const ScriptCase kScripts[] = {
    {0, 32, 283, 29, true, start(16), 0x2d0cd5ccb5b7ace2u},
    {1, 43, 420, 36, true, start(18), 0x2dcca2ecb2939b67u},
    {2, 46, 467, 35, true, start(19), 0x0802ae21372d9b27u},
    {3, 42, 419, 35, true, start(20), 0x22962536ecb2b614u},
    {4, 46, 467, 35, true, start(18), 0x0b004c8188642ddfu},
    {5, 31, 282, 28, true, start(18), 0x65f8ae491ea4642eu},
    {6, 43, 420, 36, true, start(18), 0xc00f739b1b6c3e57u},
    {7, 46, 467, 35, true, start(18), 0x494125074c51db10u},
    {8, 32, 283, 29, true, start(18), 0x89de5e50777c139cu},
    {9, 43, 420, 36, true, start(18), 0x5285ec38485d523bu},
    {10, 3, 3, 0, true, "\" TILEMAP0 \": 16/5", 0x79437b8468b13221u},
    {11, 6, 6, 0, false, "\" CP_TEST2_1 \": 12/1", 0xc5ade12efff4f85du},
    {12, 4, 4, 0, false, "\" CP_TEST3\": 30/1", 0x05b20243e0dedfb3u},
    {13, 8, 8, 7, true, "\"TUTORIAL TILT1\": 4/1", 0x11c57727e8145319u},
    {14, 28, 28, 14, true, "\" xmas 01 test \": 85/1", 0x4133b0e8c0c0a80du},
    {15, 6, 6, 3, true, "\" xmas 01 test \": 116/4", 0x5588a3b27eb62f55u},
    {16, 8, 8, 4, true, "\" xmas 01 test \": 85/4", 0xbd8022d48fb68bc5u},
    {17, 5, 5, 3, true, "\" xmas 01 test \": 88/1", 0x4c68436e1dc9da49u},
    {18, 8, 8, 4, true, "\" xmas 01 test \": 116/8", 0x9929661c055e508fu},
    {19, 5, 5, 3, true, "\" xmas 01 test \": 88/6", 0xf6644c2060aec8fau},
    {20, 20, 20, 10, true, "\" xmas 01 test \": 104/8", 0x2094877deb18d143u},
    {21, 26, 26, 12, true, "\" xmas 01 test \": 104/9", 0x43f8be9303ed8cbbu},
    {22, 14, 14, 7, true, "\" xmas 01 test \": 88/8", 0xd0a92d08e2199c3du},
    {23, 7, 7, 6, true, "\" xmas 01 test \": 93/1", 0x03349671b7e6ddadu},
    {24, 20, 20, 4, true, "\" xmas 01 test \": 94/1", 0xdaff2781c550c949u},
    {25, 42, 419, 35, true, start(20), 0x22962536ecb2b614u},
    {26, 3, 4, 2, true, "\" XMAS DAY 1 CHUNK 1 \": 97/1", 0xf2e32628c2eaf91au},
    {27, 7, 7, 1, true, "\" XMAS DAY 1 CHUNK 1 \": 99/1", 0xaeed5d536912c3f4u},
    {28, 4, 4, 1, true, "\" XMAS DAY 1 CHUNK 1 \": 102/1", 0xd2f44ee5b32bb310u},
    {29, 2, 10, 1, true, "\" XMAS DAY 1 CHUNK 1 \": 104/10", 0xf6a22ff6778c6014u},
    {30, 2, 7, 1, true, "\" XMAS DAY 1 CHUNK 1 \": 93/3", 0x208a57cd8cbb482au},
    {31, 2, 6, 1, true, "\" XMAS DAY 1 CHUNK 1 \": 89/11", 0x144dee2822f6d782u},
    {32, 7, 7, 6, true, "\" XMAS DAY 1 CHUNK 1 \": 86/7", 0xdf66343abf3068c2u},
    {33, 8, 8, 4, true, "\" XMAS DAY 1 CHUNK 1 \": 93/4", 0x401b39842029cd44u},
    {34, 14, 14, 7, true, "\" XMAS DAY 1 CHUNK 1 \": 109/9", 0x65606725ccd5389bu},
    {35, 10, 10, 5, true, "\" XMAS DAY 1 CHUNK 1 \": 89/13", 0xc1e36a2c263f07afu},
    {36, 20, 35, 10, true, "\" XMAS DAY 1 CHUNK 1 \": 104/7 104/9 104/10", 0xc7934112df5129c4u},
    {37, 14, 14, 7, true, "\" XMAS DAY 1 CHUNK 1 \": 85/10", 0xdd6e4b729b7dd8b9u},
    {38, 12, 12, 6, true, "\" XMAS DAY 1 CHUNK 1 \": 88/11", 0x1f30e648355b18d8u},
};

// Every stage ends in a newline, the last one too. The digests are taken over exactly this text,
// so another separator would invalidate all of them.
std::string joined(const std::vector<std::string>& stages) {
    std::string dump;
    for (const std::string& stage : stages) dump += stage + "\n";
    return dump;
}

// The digest of a script as written out apart from the code.
std::uint64_t writtenDigest(int number) {
    // A number without a row gives 0, which no row uses as its digest.
    for (const ScriptCase& c : kScripts)
        if (c.number == number) return c.digest;
    return 0;
}

TEST_F(LevelScriptsTest, EveryScriptHasItsStagesCandidatesLoopAndStart) {
    for (const ScriptCase& c : kScripts) {
        // A fresh capture for each row, so that a message logged by one script isn't counted
        // against the next.
        LogCapture log;
        build(c.number);
        // A digest only tells that something differs, so a failure also prints the whole described
        // script.
        EXPECT_EQ(tableDigest(joined(describe())), c.digest) << c.number << "\n" << joined(describe());
        EXPECT_EQ(bk()->getNumTileMaps(), c.stages) << c.number;
        EXPECT_EQ(candidateCount(), c.candidates) << c.number;
        EXPECT_EQ(bk()->getLoopBeginContainerIdx(), c.loop) << c.number;
        // Stops here on an empty script, because the next line indexes the first stage.
        ASSERT_GT(bk()->getNumTileMaps(), 0) << c.number;
        EXPECT_EQ(describe()[0], c.firstStage) << c.number;
        // The total above could still match if one stage were empty and another held more, so each
        // stage is checked by itself.
        for (int i = 0; i < bk()->getNumTileMaps(); ++i)
            EXPECT_GT(bk()->getTileMapContainer(i)->getNumTileMapDefs(), 0) << c.number << " stage " << i;
        EXPECT_TRUE(log.texts().empty()) << c.number;

        // Behind the bridge start the loop still names the same stage, and the bridge is played once.
        build(c.number, true);
        // The bridge goes in front and shifts every index by one: script 0 grows from 32 stages to
        // 33 and its loop moves from 29 to 30. Script 10 has its mark on index 0 and moves to 1,
        // while scripts 11 and 12 have no mark and stay at 0.
        EXPECT_EQ(bk()->getNumTileMaps(), c.stages + 1) << c.number;
        EXPECT_EQ(bk()->getLoopBeginContainerIdx(), c.hasLoopMark ? c.loop + 1 : 0u) << c.number;
        EXPECT_EQ(describe()[1], c.firstStage) << c.number;
    }
}

// Spells out chosen stages in full, so a failure shows the candidates themselves, which a digest
// can't. Repeats count: 31/1 stands twice in the first group of STAGE_ONE_1, and losing one of
// them would fail the comparison.
TEST_F(LevelScriptsTest, StageContents) {
    struct Case {
        int number;
        int position; // from 1
        const char* stage;
    } cases[] = {
        {0, 2,
         "\" STAGE_ONE_1 \": 27/1 27/1 28/1 30/1 31/1 33/1 31/1 33/1 27/11 27/11 28/11 30/11 31/11 33/11 31/11 33/11 "
         "27/12 27/12 28/12 30/12 31/12 33/12 31/12 33/12"},
        {0, 9, "\" canoe 1 \": 58/2"},
        {0, 10, "\" canoe 1 \": 59/2"},
        {0, 11, "\" canoe 1 \": 60/2"},
        {0, 30,
         "\" STAGE_INFINATE_1 \": 27/1 28/1 27/2 28/2 27/3 28/3 30/3 31/3 33/3 27/4 28/4 30/4 31/4 33/4 27/5 28/5 "
         "30/5 31/5 33/5 37/1 37/1 37/2 37/2 34/51 29/21 32/21 38/1 38/4"},
        {3, 19, "\" STAGE_THREE_3 \": 51/4 52/4 53/4 54/4 55/4 37/7 37/7 37/7 34/51 29/21 32/21"},
        {3, 24, "\" STAGE_ONE_3 \": 65/2"},
        {3, 26, "\" STAGE_ONE_3 \": 67/2"},
        {5, 12, "\" PIRANHAS extended \": 27/4 28/4 42/4 30/4 31/4 33/4"},
        {7, 12,
         "\" STAGE_TWO_3 \": 51/1 52/1 53/1 54/1 55/1 51/2 52/2 53/2 54/2 55/2 37/1 37/2 32/21 38/1 38/1 42/1 41/1 "
         "41/2 41/3"},
        {7, 14, "\" PIRANHAS extended \": 27/4 28/4 30/4 31/4 33/4 42/4 38/4 37/7"},
        {9, 31, "\" STAGE_ONE_3 \": 39/5"},
        {9, 32, "\" STAGE_ONE_3 \": 40/5"},
        {11, 6, "\" STAGE_ONE_3 \": 69/1"},
        {21, 14, "\" xmas 01 test \": 89/6"},
        {21, 15, "\" xmas 01 test 1\": 58/1"},
        {21, 16, "\" xmas 01 test 2\": 59/1"},
        {21, 17, "\" xmas 01 test 3 \": 60/1"},
        {23, 7, "\" xmas 01 test \": 90/10"},
        {26, 3, "\" XMAS DAY 1 CHUNK 1 \": 98/2 98/1"},
        {29, 2, "\" XMAS DAY 1 CHUNK 2 (infinit) \": 113/1 113/4 112/5 112/4 109/5 109/7 108/8 108/1 104/11"},
        {32, 7, "\" XMAS DAY 1 CHUNK 2 (infinit) \": 95/5"},
        {36, 2, "\" XMAS DAY 1 CHUNK 1 \": 105/31 105/41 105/51"},
        {36, 13, "\" XMAS DAY 1 CHUNK 1 \": 88/8 88/9 88/6"},
        {36, 14, "\" XMAS DAY 1 CHUNK 1 \": 91/2"},
        {38, 10, "\" XMAS DAY 1 CHUNK 1 \": 91/1"},
    };
    // Positions count from 1 and the vector from 0, hence the subtraction. With at(), a script
    // that became too short throws instead of being read past its end.
    for (const Case& c : cases)
        EXPECT_EQ(script(c.number).at(c.position - 1), c.stage) << c.number << " " << c.position;
}

// Gives the number of candidates stage by stage, where kScripts has just the total. The 42 numbers
// for script 3 add up to its 419 there, so the two tables have to be changed together.
TEST_F(LevelScriptsTest, CandidatesPerStageOfTheScriptsWrittenWithSets) {
    const std::pair<int, const char*> cases[] = {
        {3, "9 32 15 1 1 1 1 11 19 1 6 1 1 1 1 1 5 22 11 1 1 1 18 1 1 1 37 34 39 1 1 1 1 1 31 41 30 34 1 1 1 1"},
        {5, "9 24 21 1 1 7 9 1 1 1 1 6 2 10 10 1 20 1 1 19 22 18 16 1 1 1 1 1 28 26 21"},
        {7, "9 39 1 1 19 1 1 1 1 1 12 19 1 8 1 1 5 1 1 1 23 1 1 11 1 18 37 1 1 1 34 29 1 1 31 43 1 1 34 34 1 1 "
            "34 1 1 1"},
    };
    for (const auto& [number, counts] : cases) {
        build(number);
        std::ostringstream built;
        for (int i = 0; i < bk()->getNumTileMaps(); ++i)
            built << (i ? " " : "") << bk()->getTileMapContainer(i)->getNumTileMapDefs();
        EXPECT_EQ(built.str(), counts) << number;
    }
}

// Expresses a script as another one plus a short list of differences. Script 7, for example, is
// script 2 with start piece 18 in place of 19. Vector equality also requires the same number of
// stages, so this form fits only pairs of equal length.
TEST_F(LevelScriptsTest, ScriptsWrittenAsAnotherWithSomeStagesChanged) {
    struct Case {
        int number;
        int like;
        // Position (from 1) and the candidates the stage holds instead; the names stay.
        std::vector<std::pair<int, std::string>> changed;
    } cases[] = {
        {25, 3, {}},
        {8, 0, {{1, startCandidates(18)}}},
        {7, 2, {{1, startCandidates(18)}}},
        {9, 1, {{31, "39/5"}, {32, "40/5"}}},
        {6, 1, {{7, "39/2"}, {8, "40/2"}, {13, "43/4"}, {14, "44/4"}, {31, "39/4"},
                {32, "40/4"}, {40, "45/4"}, {41, "48/4"}, {42, "68/2"}, {43, "69/2"}}},
        {4, 7, {{3, "45/2"}, {4, "48/2"}, {6, "58/2"}, {7, "59/2"}, {8, "60/2"},
                {9, "46/2"}, {10, "49/2"}, {15, "35/2"}, {16, "36/2"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected = script(c.like);
        // Must be read now, because script(c.number) below replaces the contents of bk().
        const unsigned int loop = bk()->getLoopBeginContainerIdx();
        // The script it is written as holds its own written stages.
        ASSERT_EQ(tableDigest(joined(expected)), writtenDigest(c.like)) << c.like;
        for (const auto& [position, candidates] : c.changed) {
            std::string& stage = expected.at(position - 1);
            // Keeps everything up to the colon and the blank behind it, then puts in the new
            // candidates. Position 31 of script 9 becomes "\" STAGE_ONE_3 \": 39/5" this way. It
            // relies on stage names having no colon.
            stage = stage.substr(0, stage.find(':') + 2) + candidates;
        }
        EXPECT_EQ(script(c.number), expected) << c.number << " like " << c.like;
        EXPECT_EQ(bk()->getLoopBeginContainerIdx(), loop) << c.number;
    }
}

TEST_F(LevelScriptsTest, Value8IsValue5WithAThreePartSetPieceForATwoPartOne) {
    std::vector<std::string> expected = script(5);
    const unsigned int loop = bk()->getLoopBeginContainerIdx();
    ASSERT_EQ(tableDigest(joined(expected)), writtenDigest(5));
    EXPECT_EQ(expected[3], "\" STAGE_ONE_3 \": 68/2");
    EXPECT_EQ(expected[4], "\" STAGE_ONE_3 \": 69/2");
    // Takes out indices 3 and 4, then puts three stages in at index 3, turning 31 stages into 32.
    // begin() is asked for again after the erase because the erase invalidates the earlier
    // iterators there.
    expected.erase(expected.begin() + 3, expected.begin() + 5);
    expected.insert(expected.begin() + 3,
                    {"\" STAGE_ONE_3 \": 65/1", "\" STAGE_ONE_3 \": 66/1", "\" STAGE_ONE_3 \": 67/1"});
    EXPECT_EQ(script(8), expected);
    // The added stage lies before the loop, so the loop start moves from 28 to 29.
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), loop + 1);
}

TEST_F(LevelScriptsTest, StagesOfMoreThanOneCandidateFallIntoThreeGroups) {
    // Each script is compared with the first of its group, names and candidates alike. The start
    // stages are left out, otherwise scripts 0 and 5 would already differ.
    for (const auto& group : {std::vector<int>{0, 5, 8}, {1, 3, 6}, {2, 4, 7}})
        for (int number : group)
            EXPECT_EQ(multiCandidateStages(number), multiCandidateStages(group[0])) << number;
    // The second and third groups share eight stage lists.
    std::set<std::string> common;
    const std::vector<std::string> second = multiCandidateStages(3);
    // A stage counts as shared only if its whole line matches, candidates included; just the name
    // is kept. Collecting the names in a set makes the result independent of stage order.
    for (const std::string& stage : multiCandidateStages(7))
        if (std::find(second.begin(), second.end(), stage) != second.end())
            common.insert(stage.substr(0, stage.find(':')));
    EXPECT_EQ(common, (std::set<std::string>{"\" STAGE_TWO_3 \"", "\" STAGE_THREE_1 \"", "\" STAGE_THREE_3 \"",
                                             "\" STAGE_FOUR_2 \"", "\" STAGE_FOUR_3 \"", "\" STAGE_FIVE_1 \"",
                                             "\" STAGE_FIVE_3 \"", "\" STAGE_INFINATE_3 \""}));
}

TEST_F(LevelScriptsTest, StreamPlaysTheScriptOnceAndThenLoopsItsTail) {
    uint32_t next = 0;
    // A counter in place of random numbers makes the draws the same on each run.
    sys::Random::override32([&next] { return next++; });
    build(3);
    std::vector<int> stages;
    std::vector<std::string> files;
    // 56 draws are the 42 stages once plus two rounds of the seven looping stages, 35 to 41.
    for (int i = 0; i < 56; ++i) {
        TileMapDef* def = bk()->getNextTileMapDef();
        stages.push_back(stageOf(def));
        files.push_back(def->getTileMap(0) + " " + std::to_string(def->getObjLayerIdx()));
    }
    for (int i = 0; i < 42; ++i) EXPECT_EQ(stages[i], i);
    // Draw 42 gives stage 35, draw 48 gives 41 and draw 49 is back at 35, so both the length and
    // the start of the loop are checked.
    for (int i = 42; i < 56; ++i) EXPECT_EQ(stages[i], 35 + (i - 42) % 7) << i;
    // A set piece comes whole and in order.
    EXPECT_EQ(files[23], "level_run_1.tmx 2");
    EXPECT_EQ(files[24], "level_run_1_p2.tmx 2");
    EXPECT_EQ(files[25], "level_run_1_p3.tmx 2");

    // By now the stream is deep in its loop. Starting over must take it back to the start stage
    // and keep the script and its loop index.
    bk()->startOver();
    EXPECT_EQ(stageOf(bk()->getNextTileMapDef()), 0);
    EXPECT_EQ(bk()->getLoopBeginContainerIdx(), 35u);
}

} // namespace
