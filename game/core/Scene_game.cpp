/*
 * Runs the game screen. Each update goes through updateWrapper to frame, which serves a few
 * controllers needed at all times and then does either one loading step or a full game frame.
 * Loading walks the stage table by index, repeating a stage that answers false, until the last one
 * clears the loading flag. A game frame takes the menu first, then the run unless it is paused,
 * then missions and sound. onExit stops keys and updates, and cleanup lets go of the unused
 * pictures.
 */
#include "game/core/Scene_game.h"

#include <algorithm>
#include <cstdio>

#include "game/core/Cleanup.h"
#include "game/core/ControllerController.h"
#include "game/core/DebugMemoryController.h"
#include "game/core/GlobalEventController.h"
#include "game/core/Globals.h"
#include "game/core/LittleHelper.h"
#include "game/core/PelinoraTalk.h"
#include "game/core/AndroidSoundFix.h"
#include "game/core/SceneController.h"
#include "game/core/SessionController.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/SoundController.h"
#include "game/core/SoundDef.h"
#include "game/level/LoadCheckpointController.h"
#include "game/level/ObstacleController.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/ParticleController2.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/SpriteEffectController.h"
#include "game/level/TileMapController.h"
#include "game/level/TileMapTest.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/TutorialController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MissionController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/Accelerometer.h"
#include "game/run/BoostController.h"
#include "game/run/CameraZoomController.h"
#include "game/run/ComboController.h"
#include "game/run/EntityController.h"
#include "game/run/FishInteractive.h"
#include "game/run/Miles.h"
#include "game/run/MilesPanel2.h"
#include "game/run/SlideBanksController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "game/services/AdController.h"
#include "game/services/ShareDiplomaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/FrameRegistry.h"
#include "runtime/engine/TextureCache.h"

namespace {
const int kMusicSettleUpdates = 100;
}

// The order is the loading order, and the flag tells whether load sends the progress to the menu
// afterwards. stageNewRun is not reported, because it has itself told the menu that loading ended.
const Scene_game::Stage Scene_game::stages[] = {
    {&Scene_game::stageGuiAndLoadingScreen, true}, {&Scene_game::stageControllers, true},
    {&Scene_game::stageMusic, true},               {&Scene_game::stageInputAndCamera, true},
    {&Scene_game::stageMissions, true},            {&Scene_game::stageLevel, true},
    {&Scene_game::stageNewRun, false},             {&Scene_game::stageDone, false},
};

Scene_game::~Scene_game() { std::printf(" ~Scene_game \n"); }

bool Scene_game::init() {
    if (!eng::Layer::init()) return false;
    // Only the loading state is set here. The heavy work waits for the stages, which run from the
    // frame updates.
    loading = true;
    loadStage = 0;
    loadProgress = 0.f;
    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
}

void Scene_game::updateWrapper(float seconds) {
    AndroidUtility::I()->update();
    // The factor is the frame time in sixtieths of a second, but at least 1: 1/30 s gives 2, while
    // 1/120 s would give 0.5 and is raised to 1. It is set before frame so that the updates see
    // the current value.
    Globals::I()->set_fps_ajustment_factor(std::max(1.f, seconds * 60.f));
    frame();
}

void Scene_game::frame() {
    AdController::I()->update();
    GlobalEventController::I()->update();
    ShareDiplomaController::I()->update();
    DebugMemoryController::I()->update();
    ModalViewMessageController::I()->update();
    // While loading, the frame ends here, as the updates below would otherwise run before the
    // stages have initialised their controllers. The first full frame is the one after stageDone.
    if (loading) {
        load();
        return;
    }
    SlowDevicePerformanceCtrl::I()->update();
    ParticleController2::I()->update();
    MenuAnimationController::I()->update();
    LoadCheckpointController::I()->update();
    updateGameAndMenu();
    // getTest clears the request as it answers, so one request causes one switch. The running game
    // is cleaned up first, because runScene builds the next scene at once.
    if (SessionController::I()->getTest()) {
        Cleanup::I()->cleanupRunningGame3();
        SceneController::I()->runScene(SCENES::SCENE_START_SCREEN);
    }
    AndroidSoundFix::I()->update();
    SeasonParticlesController::I()->update();
}

void Scene_game::load() {
    const Stage& stage = stages[loadStage];
    const bool done = (this->*stage.work)();
    // Reported after the work, so that the menu gets the value the stage has just set.
    if (stage.reported) MenuLogicController::I()->ntf_load_progress(loadProgress);
    // The index stays usable: after the last stage it equals the table's length, but loading is
    // false by then and load is no longer called.
    if (done) ++loadStage;
}

bool Scene_game::stageGuiAndLoadingScreen() {
    DebugMemoryController::I()->update();
    // The gui gets its parent layer before the menu logic hears of the load, so that the loading
    // screen has a layer to go on.
    MenuViewController::I()->setGuiParentLayer(this);
    MenuLogicController::I()->ntf_load_begin();
    loadProgress = 0.1f;
    return true;
}

bool Scene_game::stageControllers() {
    DebugMemoryController::I()->update();
    ControllerController::I()->initialize();
    DebugMemoryController::I()->update();
    Globals::I()->setActiveLayer(this);
    // The default format affects textures created from now on, so it has to be set before the
    // sheets are requested below.
    eng::TextureCache::get()->setDefaultAlphaFormat(eng::PixelFormat::RGBA8888);
    DebugMemoryController::I()->update();
    UnloadLoadTextureSheetController::I()->request_load();
    ShopDef::I()->setup();
    Inventory::I()->initialize();
    loadProgress = 0.1f;
    return true;
}

bool Scene_game::stageMusic() {
    if (!SessionController::I()->goToIngameMenuFromStartMenu()) {
        SessionController::requestSeasonRunMusic();
        // goBackToTheBeginning reads this flag in stageNewRun and then leaves the background music
        // running.
        Globals::I()->setLoadSoundHack();
        // The music was requested at volume 0 and its fade advances by updates. Loading frames do
        // not update the sound controller, so the steps are taken here in one go.
        for (int i = 0; i < kMusicSettleUpdates; ++i) SoundController::I()->update();
    }
    loadProgress = 0.2f;
    return true;
}

// The tilt sensor lives for the whole process; each game scene takes it over from the previous one.
bool Scene_game::stageInputAndCamera() {
    if (!Globals::I()->isSimulator()) {
        Accelerometer* accelerometer = Accelerometer::I();
        // A node can have one parent at a time, so it leaves the old scene before it is added
        // here. Passing false spares it the cleanup, as it is to go on working.
        if (accelerometer->getParent()) accelerometer->removeFromParentAndCleanup(false);
        addChild(accelerometer);
    }
    SessionController::I()->init();
    loadProgress = 0.3f;
    return true;
}

bool Scene_game::stageMissions() {
    if (SessionController::I()->getTutorialActive()) TutorialController::I()->reset();
    CheckpointController::I()->initialize();
    loadProgress = 0.4f;
    return true;
}

bool Scene_game::stageLevel() {
    const float p = CheckpointController::I()->request_loadCheckpoint_environment_no_headstart();
    // The level's share p fills the bar from 0.4 to 0.9: p = 0.5 gives 0.65. Below 1 the stage
    // answers false and runs again on the next frame, and min keeps a larger p from passing 0.9.
    loadProgress = 0.4f + 0.5f * std::min(p, 1.f);
    return p >= 1.f;
}

bool Scene_game::stageNewRun() {
    SessionController* session = SessionController::I();
    // The run is reset before the panels are initialised and before the menu is told that loading
    // ended, so both start from the new run's state.
    session->goBackToTheBeginning();
    StarsPanel::I()->initialize();
    if (!session->getTutorialActive()) MilesPanel2::I()->initialize();
    MenuLogicController::I()->ntf_load_end();
    if (session->goToIngameMenuFromStartMenu()) {
        const MenuItem::MENU_TYPE page = session->get_goToIngameMenuFromStartMenu();
        // No full game frame has run yet, so the missions get one update before the menu page
        // opens.
        MissionController::I()->update();
        MenuLogicController::I()->ntf_pause_but_click_simulate_to_go_to_ingamemenu_from_startmenu(page);
    } else {
        MenuLogicController::I()->ntf_game_went_active();
    }
    // Cleared only now, since goBackToTheBeginning and the branch above still had to read it. Left
    // set, it would send the next load to the menu page too.
    session->resetGoToIngameMenuFromStartMenu();
    loadProgress = 1.f;
    return true;
}

bool Scene_game::stageDone() {
    loading = false;
    return true;
}

// The menu goes first, so a pause that it begins or ends already counts when updateGame asks for
// it. What follows updateGame also runs during a pause, including the sound and the talk cooldown.
void Scene_game::updateGameAndMenu() {
    updateMenu();
    updateGame();
    if (!SessionController::I()->getTutorialActive()) MissionController::I()->update();
    EntityController::I()->update();
    InfoCollector::I()->writeDbg();
    SoundDef::I()->update();
    PelinoraTalk::I()->update();
    SoundController::I()->update();
}

void Scene_game::updateMenu() { MenuLogicController::I()->update(); }

void Scene_game::updateGame() {
    SessionController* session = SessionController::I();
    if (session->isPaused()) return;
    // Without its sheets the run stands still just as in a pause, until they are loaded.
    if (!UnloadLoadTextureSheetController::I()->isLoaded()) return;
    PostActiveMenuEvaluation::I()->update();
    SlideBanksController::I()->update();
    TovikController::I()->update();
    FishInteractive::I()->update();
    TileMapTest::I()->update();
    World::I()->update();
    TileMapController::I()->update();
    ObstaclesSpawnController::I()->update();
    ObstacleController::I()->update();
    // Collisions come after the player, the world and the obstacles have been updated, so they are
    // tested on this frame's state. Miles, stars and combos follow and can count the outcome in
    // the same frame.
    updateCollision();
    session->update();
    CameraZoomController::I()->update();
    // Miles stand still in the tutorial, except while XmasController is active, which counts them
    // whatever the tutorial flag says.
    if (XmasController::I()->isActive() || !session->getTutorialActive()) Miles::I()->update();
    Stars::I()->update();
    BoostController::I()->update();
    ComboController::I()->update();
    SpriteEffectController::I()->update();
    LittleHelper::I()->update();
}

// The sphere test needs both sides prepared first. Afterwards the order is reversed: the obstacles
// finish their part before the player does.
void Scene_game::updateCollision() {
    TovikController::I()->update_beforeCollision();
    ObstacleController::I()->update_beforeColision();
    SphereCollisionController::I()->update();
    ObstacleController::I()->update_afterColision();
    TovikController::I()->update_afterCollision();
}

void Scene_game::keyBackClicked() { MenuLogicController::I()->hardware_back_button_clicked(); }

void Scene_game::onExit() {
    setKeypadEnabled(false);
    unscheduleUpdate();
    eng::Layer::onExit();
}

void Scene_game::cleanup() {
    // The skin would keep the in-game atlas until the start screen loads its own; the menus are gone.
    GUISkin::Skin()->Clear();
    // Frames hold on to their textures, so the unused frames go first. In the other order those
    // textures would still be in use and stay in memory.
    eng::FrameRegistry::get()->removeUnused();
    eng::TextureCache::get()->removeUnused();
    eng::Layer::cleanup();
}
