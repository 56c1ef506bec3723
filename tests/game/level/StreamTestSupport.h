#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameSettings.h"
#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/level/AnimationController.h"
#include "game/level/CollisionDetection.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/LoadCheckpointController.h"
#include "game/level/ObstacleController.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/SeasonController.h"
#include "game/level/TileMapController.h"
#include "game/level/TileMapItem.h"
#include "game/menus/LoadMenu.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/TutorialController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionDef.h"
#include "game/missions/MissionEventController.h"
#include "game/run/FishInteractive.h"
#include "game/run/World.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasMissionController.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Store.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapNode.h"
#include "runtime/engine/View.h"
#include "runtime/gles/HeadlessContext.h"
#include "tests/game/run/BareTovikController.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/game/menus/MenuLogicNeighbours.h"
#include "tests/support/RunStack.h"
#include "tests/support/TempDir.h"

// What the loading screen and the menu state machine were told.
struct LoadingMenuProbe : MenuLogicController {
    void enterLoad() { ntf_load_begin(); }
    bool gameWentActive() const { return mState == GAME; }
    STATE getState() const { return mState; }
    // What the loading screen shows; -1 while it is not up.
    float shownProgress() const {
        const LoadMenu* screen = MenuViewController::I()->getLoadMenu();
        return screen ? screen->getLoadProgress() : -1.f;
    }
};

// A river on a 320 x 480 screen: the world in a scene layer, maps read from `root`, out of the tutorial.
// Deletes the chain before the pool whose maps it shows, then everything else the stream touches.
class StreamTest : public LevelTest {
protected:
    void SetUp() override { SetUpRiver(TOVIK_FIXTURES_DIR "/stream"); }
    void SetUpRiver(const std::string& root) {
        new BareTovikController();
        eng::Files::get()->setResourceRoot(root);
        eng::Files::get()->setWritableRoot(data.path());
        ASSERT_TRUE(eng::Store::get()->open(data.path()));
        eng::View::shared()->setFrameSize(320, 480);
        eng::Director::get()->setView(eng::View::shared());
        layer = new eng::Layer();
        Globals::I()->setActiveLayer(layer);
        // The fish and the camera start at the river's origin, so the origin sits at the look-at point.
        FishInteractive::I()->setPos(eng::Point());
        World::I()->setCameraTarget(eng::Point());
        World::I()->moveCameraToWorldTarget(1.f);
        menu = new LoadingMenuProbe();
        // A new run's reset reaches the settings, which must not bring the tutorial back.
        GameSettings::Instance()->Tutorial = false;
        SessionController::I()->setTutorialActive(false);
    }
    void TearDown() override {
        delete TileMapController::existing();
        delete LoadCheckpointController::existing();
        delete EnvironmentCtrl::existing();
        delete CollisionDetection::existing();
        delete FishInteractive::existing();
        delete TovikController::existing();
        delete ObstaclesSpawnController::existing();
        delete ObstacleController::existing();
        delete CheckpointController::existing();
        delete InfoCollector::existing();
        delete MissionEventController::existing();
        delete MissionController::existing();
        delete XmasMissionController::existing();
        delete MissionDef::existing();
        delete UtilityShopItemSelectedController2::existing();
        delete XmasController::existing();
        delete SessionController::existing();
        delete TutorialController::existing();
        delete menu;
        deleteMenuLogicNeighbours();
        delete TovikController::existing();
        // A new run builds the fish, and the fish the animations it plays.
        delete AnimationController::existing();
        delete SeasonController::existing();
        deleteRunStack();
        LevelTest::TearDown();
        delete World::existing();
        layer->release();
        delete Globals::I();
        eng::ReleasePool::get()->drain();
        eng::TextureCache::get()->removeAll();
        eng::Files::get()->setResourceRoot("");
        eng::Store::get()->close();
    }

    // A script of one stage per file, each with object layer 1, looping over all of them.
    void script(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            splitups.push_back(std::make_unique<TileMapSplitup>());
            splitups.back()->addPiece(file);
            bk()->prepareTileMapContainer(file);
            bk()->addTileMapDef(new TileMapDef(splitups.back().get(), 1));
            bk()->archiveTileMapContainer();
        }
    }

    // The maps the world shows; the fish's node hangs there too.
    static size_t mapsShown() {
        size_t n = 0;
        for (eng::Node* child : World::I()->getTranslationNode()->getChildren())
            n += dynamic_cast<eng::TileMapNode*>(child) != nullptr;
        return n;
    }

    // The files of the chain from the oldest map to the newest.
    static std::vector<std::string> chainFiles() {
        std::vector<std::string> files;
        for (TileMapItem* item = TileMapController::I()->getLastTileMapItem(); item; item = item->newer)
            files.push_back(item->piece.first);
        return files;
    }

    TempDir data;
    eng::Layer* layer = nullptr;
    LoadingMenuProbe* menu = nullptr;
    std::vector<std::unique_ptr<TileMapSplitup>> splitups;
};

// The test river drawn headless on a screen as wide as its water and a little
// bank, its world in a running scene.
class DrawnStreamTest : public StreamTest {
protected:
    static constexpr int kWidth = 1024, kHeight = 576;
    static constexpr float kLeftEdge = 640; // the world x at the screen's left edge

    void SetUp() override {
        ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
        eng::View::shared()->setCanDraw(true);
        SetUpRiver(TOVIK_TEST_ASSETS_DIR);
        eng::View::shared()->setFrameSize(kWidth, kHeight);
        eng::Director::get()->setView(eng::View::shared());
        delete World::existing();
        delete Globals::I();
        Globals::I()->setActiveLayer(layer);
        World::I();
        scene = eng::Scene::create();
        scene->addChild(layer);
        eng::Director::get()->runWithScene(scene);
    }
    void TearDown() override {
        StreamTest::TearDown();
        eng::Director::get()->reset();
        eng::View::shared()->setCanDraw(false);
        gl.destroy();
    }
    // Checkpoint 0 loaded through the pool, and world x 640 put at the screen's left edge, where the banks
    // of the water begin to show; false when the load did not finish.
    bool loadCheckpointZero() {
        float progress = 0;
        for (int call = 0; call < 100 && progress < 1.f; ++call)
            progress = CheckpointController::I()->request_loadCheckpoint_environment_no_headstart();
        eng::Node* world = World::I()->getTranslationNode();
        world->setPosition(world->getPosition() - eng::Point(kWidth / 2.f + kLeftEdge, 0));
        return progress >= 1.f;
    }

    gles::HeadlessContext gl;
    eng::Scene* scene = nullptr;
};
