/*
 * Checks how a death and the maps placed on the river move the tutorial's stage, and how the
 * tutorial ends. The stage fixture streams one map at a time and reports a death, which reads the
 * oldest piece. The end fixture leaves the stream alone, hands map names straight to the
 * controller and counts the closing lines it prints. Both tests are sequences over controllers
 * that keep their state between steps, so a step's expected result depends on the steps before it.
 */
#include "game/menus/TutorialMapController.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/GameSettings.h"
#include "game/menus/TutorialController.h"
#include "runtime/engine/Store.h"
#include "tests/game/level/StreamTestSupport.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using TS = TUTORIAL_STAGE;

TutorialMapController* stages() { return TutorialMapController::I(); }

// The generated river with the tutorial's maps.
class TutorialStageTest : public StreamTest {
protected:
    void SetUp() override { SetUpRiver(TOVIK_ASSETS_DIR); }
    // A stream of that one map, or none for the empty name.
    void streamOf(const std::string& file) {
        // Cleared before the early return, so that the empty name leaves no piece at all and the
        // oldest piece reads as an empty string.
        TileMapController::I()->reset();
        bk()->clear();
        if (file.empty()) return;
        script({file});
        EnvironmentCtrl::I()->startOver();
        TileMapController::I()->update();
    }
};

TEST_F(TutorialStageTest, ADeathTakesTheStageFromTheOldestPieceOnlyWhereAStageBegins) {
    // The stage is the one expected after the death. A file that begins no stage repeats the row
    // above: tm_tutorial_jump_p2.tmx leaves TS_TILT at first, but TS_JUMP once
    // tm_tutorial_jump.tmx has set it. The last rows show that the stage can also go back, from
    // TS_END to TS_TILT.
    struct Step {
        const char* file;
        TS::type stage;
    };
    // In order, each from the stage the step before left.
    const Step steps[] = {
        {"tm_tutorial_jump_p2.tmx", TS::TS_TILT}, {"tm_tutorial_jump.tmx", TS::TS_JUMP},
        {"tm_tutorial_jump_p2.tmx", TS::TS_JUMP}, {"tm_tutorial_dive.tmx", TS::TS_DIVE},
        {"", TS::TS_DIVE},                        {"level_0_1.tmx", TS::TS_DIVE},
        {"tm_tutorial_tilt_p3.tmx", TS::TS_DIVE}, {"tm_tutorial_end.tmx", TS::TS_END},
        {"tm_tutorial_dive_p2.tmx", TS::TS_END},  {"tm_tutorial_tilt.tmx", TS::TS_TILT},
        {"tm_tutorial_dive.tmx", TS::TS_DIVE},
    };
    EXPECT_EQ(stages()->getActiveTutorial(), TS::TS_TILT);
    for (const Step& s : steps) {
        streamOf(s.file);
        EXPECT_EQ(TileMapController::I()->getActiveEnvironmentPiece().first, s.file);
        stages()->ntf_tovik_died();
        EXPECT_EQ(stages()->getActiveTutorial(), s.stage) << s.file;
    }
    // The steps end on TS_DIVE, so reading TS_TILT here shows that activating the tutorial starts
    // it over.
    SessionController::I()->setTutorialActive(true);
    EXPECT_EQ(stages()->getActiveTutorial(), TS::TS_TILT);
}

// The tutorial controller's reset and the session's end reach further: the run and its menus.
class TutorialEndTest : public MenuFixture {
protected:
    void TearDown() override {
        delete TileMapController::existing();
        delete LoadCheckpointController::existing();
        MenuFixture::TearDown();
    }
    // The lines ending the tutorial that the placements wrote.
    static int endsOf(const char* const* files, int n) {
        ::testing::internal::CaptureStdout();
        for (int i = 0; i < n; ++i) stages()->ntf_new_tile_map_loaded(files[i]);
        const std::string out = ::testing::internal::GetCapturedStdout();
        int ends = 0;
        for (size_t at = out.find(" time to run the real game \n"); at != std::string::npos;
             at = out.find(" time to run the real game ", at + 1))
            ++ends;
        return ends;
    }
    static bool storedTutorial() {
        return eng::Store::get()->getBool("GameSettingsTutorialEnabled", true);
    }
};

TEST_F(TutorialEndTest, TheSecondEndPieceWithoutADeathEndsTheTutorialOnce) {
    const char* const kEnd = "tm_tutorial_end.tmx";
    GameSettings::Instance();
    ASSERT_TRUE(SessionController::I()->getTutorialActive());
    // The upper-case name is here because the match on the end piece minds case.
    const char* const others[] = {"tm_tutorial_jump.tmx", "tm_tutorial_tilt_p3.tmx", "", "level_0_1.tmx",
                                  "TM_TUTORIAL_END.TMX"};
    EXPECT_EQ(endsOf(others, 5), 0);
    EXPECT_EQ(endsOf(&kEnd, 1), 0);
    EXPECT_EQ(endsOf(others, 5), 0);
    // A death, a reset and a new activation each forget the end piece already placed, so the
    // placement after each of them counts as a first one again.
    stages()->ntf_tovik_died();
    EXPECT_EQ(endsOf(&kEnd, 1), 0);
    stages()->reset();
    EXPECT_EQ(endsOf(&kEnd, 1), 0);
    SessionController::I()->setTutorialActive(true);
    EXPECT_EQ(endsOf(&kEnd, 1), 0);
    EXPECT_TRUE(SessionController::I()->getTutorialActive());
    EXPECT_TRUE(storedTutorial());
    menuState->set(MenuLogicController::GAME);

    // The placement after the activation was the first, so this is the second in a row and ends
    // the tutorial.
    EXPECT_EQ(endsOf(&kEnd, 1), 1);
    EXPECT_EQ(menuState->state(), MenuLogicController::LOAD);
    EXPECT_EQ(LoadCheckpointController::I()->getState(), LoadCheckpointController::PERFORM);
    EXPECT_FALSE(SessionController::I()->getTutorialActive());
    EXPECT_FALSE(GameSettings::Instance()->Tutorial.Get());
    EXPECT_FALSE(storedTutorial());
}

} // namespace
