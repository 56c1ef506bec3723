#include "game/core/Scene_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/CleanupHelpController.h"
#include "game/core/SoundController.h"
#include "game/level/ParticleController2.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/MissionCompletedNotification2.h"
#include "game/run/BoostController.h"
#include "game/run/EntityController.h"
#include "game/run/SpeedController.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using GameSceneTest = GameSceneFixture;

// The singletons of a running game in the order the teardown deletes them, and which of them are alive.
struct Going {
    const char* name;
    bool (*alive)();
};
const Going kGoing[] = {{"SphereCollisionController", &SphereCollisionController::exists},
                        {"MenuAnimationController", &MenuAnimationController::exists},
                        {"LoadCheckpointController", &LoadCheckpointController::exists},
                        {"ObstaclesSpawnController", &ObstaclesSpawnController::exists},
                        {"MenuLogicController", &MenuLogicController::exists},
                        {"MenuViewController", &MenuViewController::exists},
                        {"ModalViewMessageController", &ModalViewMessageController::exists},
                        {"FishInteractive", &FishInteractive::exists},
                        {"PreloadedTileMapsController", &PreloadedTileMapsController::exists},
                        {"TileMapController", &TileMapController::exists},
                        {"SpeedController", &SpeedController::exists},
                        {"BoostController", &BoostController::exists},
                        {"StarsPanel", &StarsPanel::exists},
                        {"MilesPanel2", &MilesPanel2::exists},
                        {"World", &World::exists}};
std::vector<std::string> aliveNow() {
    std::vector<std::string> names;
    for (const Going& g : kGoing)
        if (g.alive()) names.push_back(g.name);
    return names;
}
// The names from that one to the last.
std::vector<std::string> goingFrom(const std::string& first) {
    std::vector<std::string> names;
    for (const Going& g : kGoing)
        if (!names.empty() || g.name == first) names.push_back(g.name);
    return names;
}

bool showsSprite(GUIControl* control, const Box& sprite) {
    if (control->TextureBox.Get() == sprite) return true;
    for (int i = 0; i < control->Children.Count(); ++i)
        if (showsSprite(control->Children.Get(i), sprite)) return true;
    return false;
}

TEST_F(GameSceneTest, TheFrameFactorIsSixtyTimesTheFrameTimeAndNeverBelowOne) {
    Scene_game* game = SceneLayerFactory<Scene_game>::node();
    ASSERT_NE(game, nullptr);
    const struct Case {
        float seconds, factor;
    } cases[] = {{1.f / 120.f, 1.f}, {1.f / 60.f, 1.f}, {0.05f, 3.f}};
    for (const Case& c : cases) {
        game->updateWrapper(c.seconds);
        EXPECT_FLOAT_EQ(Globals::I()->get_fps_ajustment_factor(), c.factor) << c.seconds;
    }
}

// The loading screen is told 0.1, 0.1, 0.2, 0.3, 0.4, then 0.4 + 0.5 p for each level step up to 0.9, and
// nothing for the last two stages.
TEST_F(GameSceneTest, TheLoadRunsOneStageAFrameAndReportsItsProgress) {
    Scene_game* game = runGameScene();
    ASSERT_NE(game, nullptr);
    std::vector<float> shown;
    int frames = 0;
    while (game->isLoading() && frames < 200) {
        frame();
        ++frames;
        shown.push_back(menu->shownProgress());
    }
    ASSERT_FALSE(game->isLoading());
    ASSERT_GE(shown.size(), 9u);
    const std::vector<float> first = {0.1f, 0.1f, 0.2f, 0.3f, 0.4f};
    for (size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(shown[i], first[i]) << i;
    for (size_t i = first.size() + 1; i < shown.size() - 2; ++i) EXPECT_GE(shown[i], shown[i - 1]) << i;
    // The frame that ends the level load reports 0.9; play begins there, so the loading screen is gone
    // for stages 7 and 8.
    EXPECT_FLOAT_EQ(shown[shown.size() - 3], 0.9f);
    EXPECT_FLOAT_EQ(shown[shown.size() - 2], -1.f);
    EXPECT_FLOAT_EQ(shown.back(), -1.f);
    EXPECT_FLOAT_EQ(game->getLoadProgress(), 1.f);
    EXPECT_TRUE(menu->gameWentActive());
    EXPECT_EQ(Accelerometer::I()->getParent(), game);
}

TEST_F(GameSceneTest, TheStartMenuShortcutOpensItsPageInsteadOfPlay) {
    SessionController::I()->set_goToIngameMenuFromStartMenu(MenuItem::MENU_GET_STARS);
    Scene_game* game = runGameScene();
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    EXPECT_FALSE(menu->gameWentActive());
    EXPECT_FALSE(SessionController::I()->goToIngameMenuFromStartMenu());
    // The menu logic carries the request out at its next update: the game-over menu on that page.
    frame();
    EXPECT_EQ(menu->getState(), MenuLogicController::GAMEOVER);
    EXPECT_EQ(MenuViewController::I()->getActiveMenu(), MenuItem::MENU_GET_STARS);
}

// A goal that the run's step reaches raises its banner there, and the entities take their step after the run's
// in the same frame: the banner is first drawn as its fade-in begins, not for a frame at full strength.
TEST_F(GameSceneTest, AGoalReachedInTheRunShowsItsBannerFadingInFromItsFirstFrame) {
    Scene_game* game = runGameScene();
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    ASSERT_TRUE(menu->gameWentActive());
    SessionController::I()->setTutorialActive(false);
    CheckpointController::I()->request_loadCheckpoint_missions();
    MissionController::I()->update();
    // The first rank's lower goal: 600 metres in one game; one is left.
    MissionBase* metres = MissionController::I()->getMission_fromMissionSlotIdx(MissionController::MISSION_2);
    ASSERT_EQ(metres->getMissionEventIdx(), 49);
    InfoCollector::I()->ntf_meters_swimmed(599);
    ASSERT_FALSE(metres->isAccomplished());
    MissionCompletedNotification2* banner = nullptr;
    for (int i = 0; i < 300 && !banner; ++i) {
        frame();
        for (int e = 0; e < EntityController::I()->getNumberOfEntities() && !banner; ++e)
            banner = dynamic_cast<MissionCompletedNotification2*>(EntityController::I()->getEntityAtIndex(e));
    }
    ASSERT_NE(banner, nullptr);
    EXPECT_LT(static_cast<int>(banner->getHolder()->Colour.Get().a), 8);
}

// The run stands still while the menus hold it or the sheets are unloaded; the rest of the frame goes on.
TEST_F(GameSceneTest, TheRunStandsStillWhilePausedOrWithoutItsArt) {
    Scene_game* game = runGameScene();
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    ASSERT_TRUE(menu->gameWentActive());
    auto swims = [] {
        const float before = FishInteractive::I()->getPos().y;
        for (int i = 0; i < 5; ++i) frame();
        return FishInteractive::I()->getPos().y > before;
    };
    EXPECT_TRUE(swims());
    menu->enterLoad();
    EXPECT_FALSE(swims());
    menu->ntf_game_went_active();
    EXPECT_TRUE(swims());
    UnloadLoadTextureSheetController::I()->request_unload();
    EXPECT_FALSE(swims());
}

// What the menus sold is reported by the run's own step of the frame: not while the menus hold the run, and
// at the first frame that runs it.
TEST_F(GameSceneTest, PurchasesAreReportedByTheFirstFrameThatRunsTheRun) {
    Scene_game* game = runGameScene();
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    ASSERT_TRUE(menu->gameWentActive());
    menu->enterLoad();
    PostActiveMenuEvaluation::I()->ntf_shop_item_bought(ShopDef::POWERUP_MAGNET);
    const std::vector<ShopDef::SHOP_ITEM_TYPE> pending = PostActiveMenuEvaluation::I()->getPendingItems();
    frame();
    EXPECT_EQ(PostActiveMenuEvaluation::I()->getPendingItems(), pending) << "the menus hold the run";
    menu->ntf_game_went_active();
    frame();
    EXPECT_TRUE(PostActiveMenuEvaluation::I()->getPendingItems().empty());
}

// The teardown deletes what belongs to the running game, commits a character chosen in the menus and marks the
// debug dump; the launch's own singletons and the settings stay.
TEST_F(GameSceneTest, TheTeardownDeletesTheRunningGameAndKeepsTheLaunch) {
    SessionController::I()->setTutorialActive(false);
    Scene_game* game = runGameScene();
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    ASSERT_TRUE(menu->gameWentActive());
    TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
    Cleanup::I()->cleanupRunningGame3();
    EXPECT_EQ(aliveNow(), std::vector<std::string>{});
    EXPECT_TRUE(SessionController::exists());
    EXPECT_TRUE(SoundController::exists());
    EXPECT_NE(GameSettings::existing(), nullptr);
    EXPECT_EQ(TovikTypeController::I()->getType_cur(), TOVIKTYPE::DAROR);
    EXPECT_FALSE(UnloadLoadTextureSheetController::I()->isLoaded());
    EXPECT_TRUE(CleanupHelpController::I()->isWriteDbgEnabled());
    EXPECT_TRUE(ParticleController2::I()->getSystems().empty());
    TovikTypeController::I()->setType_next(TOVIKTYPE::TOVIK);
    TovikTypeController::I()->ntf_did_update();
}

// The moment the in-game GUI leaves the layer, inside the teardown: the river is unloaded and the character
// chosen in the menus committed before anything is deleted, the singletons up to the GUI's are gone and those
// after it still stand.
TEST_F(GameSceneTest, TheTeardownUnloadsTheRiverFirstAndDeletesTheRunningGameInItsOrder) {
    Scene_game* game = runGameScene();
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    ASSERT_TRUE(menu->gameWentActive());
    // As a run that counts metres and has moved a page has them.
    MilesPanel2::I();
    MenuAnimationController::I();
    LoadCheckpointController::I();
    ASSERT_EQ(aliveNow(), goingFrom(kGoing[0].name));
    TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
    struct LeavesWithTheGui {
        void parentChanged(GUIControl*) {
            if (!armed || seen) return;
            seen = true;
            alive = aliveNow();
            character = TovikTypeController::I()->getType_cur();
            sheetsLoaded = UnloadLoadTextureSheetController::I()->isLoaded();
        }
        bool armed = false;
        bool seen = false;
        std::vector<std::string> alive;
        int character = -1;
        bool sheetsLoaded = true;
    } probe;
    GUIControl control;
    control.Parent.Changed += event_handler(&probe, &LeavesWithTheGui::parentChanged);
    control.Parent = MenuViewController::I()->getGuiRoot();
    probe.armed = true;

    Cleanup::I()->cleanupRunningGame3();
    ASSERT_TRUE(probe.seen);
    EXPECT_EQ(probe.alive, goingFrom("ModalViewMessageController"));
    EXPECT_EQ(probe.character, TOVIKTYPE::DAROR);
    EXPECT_FALSE(probe.sheetsLoaded);
    EXPECT_EQ(aliveNow(), std::vector<std::string>{});
    control.Parent.Changed -= event_handler(&probe, &LeavesWithTheGui::parentChanged);
    TovikTypeController::I()->setType_next(TOVIKTYPE::TOVIK);
    TovikTypeController::I()->ntf_did_update();
}

// Leaving for the start screen tears the game down; the next game scene builds a fresh world under its own
// layer, and the tilt sensor follows it there.
TEST_F(GameSceneTest, ASecondGameSceneLoadsWithFreshControllers) {
    IngameValutaController::I()->ntf_earned(7);
    const int wallet = IngameValutaController::I()->getTotal();
    Scene_game* game = runGameScene();
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    ASSERT_EQ(World::I()->getScaleNode()->getParent(), game);
    const bool tutorial = SessionController::I()->getTutorialActive();
    ASSERT_TRUE(tutorial); // a fresh data folder starts in the tutorial
    MilesPanel2* distancePanel = MilesPanel2::I();
    SessionController::I()->goToStartScene();
    frame();
    EXPECT_EQ(SceneController::I()->getActiveScene(), SCENES::SCENE_START_SCREEN);
    EXPECT_FALSE(World::exists());
    EXPECT_FALSE(StarsPanel::exists());
    // The teardown takes the distance panel along, whether or not the run built its counter.
    ASSERT_NE(distancePanel, nullptr);
    EXPECT_EQ(MilesPanel2::existing(), nullptr);
    frame();
    game = runGameScene();
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    EXPECT_FALSE(game->isLoading());
    // A new object may take a deleted one's address, so the world is known by the layer it hangs under.
    EXPECT_EQ(World::I()->getScaleNode()->getParent(), game);
    EXPECT_EQ(Accelerometer::I()->getParent(), game);
    EXPECT_EQ(IngameValutaController::I()->getTotal(), wallet);
    EXPECT_EQ(SessionController::I()->getTutorialActive(), tutorial);
    frame();
}

// The advent mode counts metres while the tutorial is still to come, so its run builds the metre counter.
TEST_F(GameSceneTest, AnAdventRunInTheTutorialLeavesNoMetreCounterToTheNextGame) {
    Scene_game* game = runGameScene();
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    ASSERT_TRUE(SessionController::I()->getTutorialActive());
    XmasController::I()->setActive(true);
    MilesPanel2::I()->request_setMiles(3);
    SessionController::I()->goToStartScene();
    frame();
    EXPECT_EQ(MilesPanel2::existing(), nullptr);
    XmasController::I()->setActive(false);
    SessionController::I()->setTutorialActive(false);
    frame();
    game = runGameScene();
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 200 && game->isLoading(); ++i) frame();
    ASSERT_FALSE(game->isLoading());
    EXPECT_TRUE(showsSprite(MenuViewController::I()->getGuiRoot(), GUISkin::Skin()->Rect("ingame signs/gui_meters")));
    frame();
}

} // namespace
