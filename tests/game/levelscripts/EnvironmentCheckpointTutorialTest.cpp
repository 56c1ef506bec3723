/*
 * Checks which stages the tutorial generator lays out for a given starting lesson, and what the
 * stream hands out once they run out. The tests fill the shared bk() object, either with clear()
 * and generateFrom() or through build(13), and then read it in two ways. stageNames() looks at the
 * containers in place, while stream() draws candidates and so moves the stream on. A second
 * stream() call therefore continues where the first one ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/level/LevelTestSupport.h"

namespace {

class EnvironmentCheckpointTutorialTest : public LevelTest {
protected:
    static std::vector<std::string> stageNames() {
        std::vector<std::string> names;
        for (int i = 0; i < bk()->getNumTileMaps(); ++i) names.push_back(bk()->getTileMapContainer(i)->getName());
        return names;
    }

    // Files of the next n candidates of the stream.
    static std::vector<std::string> stream(int n) {
        std::vector<std::string> files;
        for (int i = 0; i < n; ++i) files.push_back(bk()->getNextTileMapDef()->getTileMap(0));
        return files;
    }
};

TEST_F(EnvironmentCheckpointTutorialTest, ScriptStartsAtTheActiveLesson) {
    struct Case {
        int stage;
        std::vector<std::string> names;
        // 0-based index of the container the stream returns to. Starting at stage 0 it is 7, the
        // last of the eight names, so only TUTORIAL END repeats. The two stages that generate
        // nothing expect 0.
        unsigned int loop;
    } cases[] = {
        {0,
         {"TUTORIAL TILT1", "TUTORIAL TILT2", "TUTORIAL TILT3", "TUTORIAL JUMP1", "TUTORIAL JUMP2", "TUTORIAL DIVE1",
          "TUTORIAL DIVE2", "TUTORIAL END"},
         7},
        {1, {"TUTORIAL JUMP1", "TUTORIAL JUMP2", "TUTORIAL DIVE1", "TUTORIAL DIVE2", "TUTORIAL END"}, 4},
        {2, {"TUTORIAL DIVE1", "TUTORIAL DIVE2", "TUTORIAL END"}, 2},
        {3, {"TUTORIAL END"}, 0},
        {4, {}, 0},
        {-1, {}, 0},
    };
    for (const Case& c : cases) {
        bk()->clear();
        EnvironmentCheckpointTutorial::I()->generateFrom(c.stage);
        EXPECT_EQ(stageNames(), c.names) << c.stage;
        EXPECT_EQ(bk()->getLoopBeginContainerIdx(), c.loop) << c.stage;
        for (int i = 0; i < bk()->getNumTileMaps(); ++i)
            EXPECT_EQ(bk()->getTileMapContainer(i)->getTileMapDef(0)->getObjLayerIdx(), 1) << c.stage;
    }
}

TEST_F(EnvironmentCheckpointTutorialTest, EndPieceRepeatsForEver) {
    bk()->clear();
    // Stage 2 gives three containers with the loop at index 2, so draws four and five can only be
    // the end piece again.
    EnvironmentCheckpointTutorial::I()->generateFrom(2);
    EXPECT_EQ(stream(5), (std::vector<std::string>{"tm_tutorial_dive.tmx", "tm_tutorial_dive_p2.tmx",
                                                   "tm_tutorial_end.tmx", "tm_tutorial_end.tmx",
                                                   "tm_tutorial_end.tmx"}));
    bk()->clear();
    EnvironmentCheckpointTutorial::I()->generateFrom(3);
    EXPECT_EQ(stream(2), (std::vector<std::string>{"tm_tutorial_end.tmx", "tm_tutorial_end.tmx"}));
}

TEST_F(EnvironmentCheckpointTutorialTest, CheckpointThirteenBuildsFromTheTrackersStage) {
    // The expected files below start with the tilt lesson, so this precondition has to hold before
    // the build.
    EXPECT_EQ(TutorialMapController::I()->getActiveTutorial(), TUTORIAL_STAGE::TS_TILT);
    build(13);
    EXPECT_EQ(stream(8), (std::vector<std::string>{"tm_tutorial_tilt.tmx", "tm_tutorial_tilt_p2.tmx",
                                                   "tm_tutorial_tilt_p3.tmx", "tm_tutorial_jump.tmx",
                                                   "tm_tutorial_jump_p2.tmx", "tm_tutorial_dive.tmx",
                                                   "tm_tutorial_dive_p2.tmx", "tm_tutorial_end.tmx"}));
    // The ninth draw, one past the eight containers, shows the loop taking over.
    EXPECT_EQ(stream(1), (std::vector<std::string>{"tm_tutorial_end.tmx"}));
}

} // namespace
