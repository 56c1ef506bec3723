#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/LoadCheckpointController.h"
#include "game/levelscripts/EnvironmentCheckpointTutorial.h"
#include "game/menus/EntityTutorialTilt.h"
#include "game/menus/TutorialMapController.h"
#include "game/run/EntityController.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Store.h"
#include "tests/game/core/GameSceneFixture.h"
#include "tests/support/EntitiesOf.h"

namespace {

using M = MenuLogicController;
using TS = TUTORIAL_STAGE;

// The tutorial played in the game scene on the test river, whose lanes a fish that is not steered swims
// up, from a fresh data folder; the river is scripted by rebuilding the book-keeping and streaming it
// again.
class TutorialFlowTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        eng::Files::get()->setResourceRoot(TOVIK_TEST_ASSETS_DIR);
        game = runGameScene();
        ASSERT_NE(game, nullptr);
        for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
        ASSERT_FALSE(game->isLoading());
        ASSERT_TRUE(SessionController::I()->getTutorialActive());
        ASSERT_EQ(menu->getState(), M::GAME);
    }
    // The tutorial's script from that stage, streamed from its start as a new run does.
    static void streamFrom(TS::type stage) {
        bk()->clear();
        EnvironmentCheckpointTutorial::I()->generateFrom(stage);
        SessionController::I()->goBackToTheBeginning();
        frame();
    }
    static std::string oldestPiece() { return TileMapController::I()->getActiveEnvironmentPiece().first; }
    static std::string firstStage() { return bk()->getNumTileMaps() ? bk()->getTileMapContainer(0)->getName() : ""; }
    static int loaderState() { return LoadCheckpointController::I()->getState(); }
    // Frames until the menu logic is back in play; the first frame the loader had built the river in.
    int framesUntilPlay(int* builtAt) {
        *builtAt = -1;
        for (int n = 1; n <= 400; ++n) {
            frame();
            if (*builtAt < 0 && loaderState() == LoadCheckpointController::DONE) *builtAt = n;
            if (menu->getState() == M::GAME) return n;
        }
        return -1;
    }
    // The fish's own two reports: the killing contact, then the death played out with no life left.
    static void die() {
        TutorialMapController::I()->ntf_tovik_died();
        SessionController::I()->ntf_tovik_die();
    }

    Scene_game* game = nullptr;
};

TEST_F(TutorialFlowTest, ADeathOnTheJumpPieceReloadsFromJumpOneBehindTheLoadingScreen) {
    streamFrom(TS::TS_JUMP);
    ASSERT_EQ(oldestPiece(), "tm_tutorial_jump.tmx");
    // The stage the scene loaded with is the first; the death moves it on.
    ASSERT_EQ(TutorialMapController::I()->getActiveTutorial(), TS::TS_TILT);
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_TUTORIAL_TILT, 0, "", 0, 0, 0, 0, 0);
    die();
    EXPECT_EQ(TutorialMapController::I()->getActiveTutorial(), TS::TS_JUMP);
    EXPECT_EQ(menu->getState(), M::LOAD);
    EXPECT_NE(MenuViewController::I()->getLoadMenu(), nullptr);
    EXPECT_EQ(MenuViewController::I()->getActiveMenu(), MenuItem::MENU_NONE);

    int builtAt = 0;
    const int playAt = framesUntilPlay(&builtAt);
    ASSERT_GT(builtAt, 0);
    EXPECT_EQ(playAt - builtAt, 61) << "60 updates wait after the build";
    EXPECT_EQ(MenuViewController::I()->getLoadMenu(), nullptr);
    EXPECT_EQ(MenuViewController::I()->getActiveMenu(), MenuItem::MENU_NONE);
    EXPECT_EQ(firstStage(), "TUTORIAL JUMP1");
    EXPECT_EQ(oldestPiece(), "tm_tutorial_jump.tmx");
    EXPECT_EQ(entitiesOf<EntityTutorialTilt>(), 0) << "the reload removes the prompts on screen";
    EXPECT_TRUE(SessionController::I()->getTutorialActive());
}

TEST_F(TutorialFlowTest, TheEndPiecePlacedTwiceStoresTheSettingOffAndLoadsTheRealCheckpoint) {
    ::testing::internal::CaptureStdout();
    streamFrom(TS::TS_END);
    const std::string first = oldestPiece();
    // The end piece follows itself as the fish swims on.
    for (int i = 0; i < 2000 && SessionController::I()->getTutorialActive(); ++i) frame();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(first, "tm_tutorial_end.tmx");
    EXPECT_EQ(out.find(" time to run the real game "), out.rfind(" time to run the real game "));
    EXPECT_NE(out.find(" time to run the real game "), std::string::npos);
    EXPECT_FALSE(SessionController::I()->getTutorialActive());
    EXPECT_FALSE(eng::Store::get()->getBool("GameSettingsTutorialEnabled", true));
    EXPECT_EQ(menu->getState(), M::LOAD);
    EXPECT_NE(MenuViewController::I()->getLoadMenu(), nullptr);

    int builtAt = 0;
    const int playAt = framesUntilPlay(&builtAt);
    ASSERT_GT(builtAt, 0);
    EXPECT_EQ(playAt - builtAt, 1) << "no tutorial wait";
    EXPECT_EQ(firstStage().find("TUTORIAL"), std::string::npos) << firstStage();
    EXPECT_EQ(oldestPiece().find("tm_tutorial"), std::string::npos) << oldestPiece();
    EXPECT_EQ(MenuViewController::I()->getActiveMenu(), MenuItem::MENU_NONE);
}

// Entities update every frame, also behind the pause menu.
TEST_F(TutorialFlowTest, APromptKeepsCountingBehindThePauseMenu) {
    Entity* prompt = EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_JUMP, 0, "", 0, 0,
                                                                 0, 0, 0);
    menu->ntf_pause_but_click();
    int frames = 0;
    while (EntityController::I()->doesEntityExist(prompt) && frames < 400) {
        frame();
        ++frames;
        if (frames == 2) {
            EXPECT_EQ(menu->getState(), M::GAME_PAUSED);
        }
    }
    EXPECT_EQ(frames, 184);
    EXPECT_EQ(menu->getState(), M::GAME_PAUSED);
}

} // namespace
