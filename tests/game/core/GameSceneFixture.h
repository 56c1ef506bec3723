/*
 * Lets a test drive the game scene through the real director, one frame at a time. A test calls
 * runGameScene, goes on with frame until the layer has stopped loading, and reads the outcome from
 * the controllers' singletons or the menu probe. Those singletons are global, so TearDown takes
 * them away one by one; any left behind would carry its state into the next test of the same
 * process.
 */
#pragma once
#include <gtest/gtest.h>

#include "game/core/Scene_game.h"
#include "game/core/Cleanup.h"
#include "game/core/GameSettings.h"
#include "game/core/SceneLayerFactory.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/MenuViewController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/run/Accelerometer.h"
#include "game/run/MilesPanel2.h"
#include "game/run/SlideBanksController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/StarsPanel.h"
#include "game/run/TovikController.h"
#include "game/shop/Inventory.h"
#include "game/shop/ShopDef.h"
#include "tests/game/core/SceneFixture.h"
#include "tests/game/level/StreamTestSupport.h"

// A game scene on the generated assets at 640 x 960; the scene's teardown and then every singleton it touched
// are deleted afterwards.
class GameSceneFixture : public LevelTest {
protected:
    void SetUp() override {
        engine.SetUp();
        eng::View::shared()->setFrameSize(640, 960);
        eng::Director::get()->setView(eng::View::shared());
        // Nothing here deletes the probe through this pointer: the game's teardown or TearDown
        // deletes the menu logic, so don't use it after either.
        menu = new LoadingMenuProbe();
    }
    void TearDown() override {
        // As a game left for the start screen: the teardown runs while the scene still holds its layer.
        Cleanup::I()->cleanupRunningGame3();
        eng::Director::get()->reset();
        eng::ReleasePool::get()->drain();
        // existing() answers null where I() would build the singleton just to delete it, and
        // deleting null does nothing.
        delete MenuLogicController::existing();
        delete MilesPanel2::existing();
        delete Accelerometer::existing();
        // The unary plus turns each lambda into a plain function pointer; without it every lambda
        // has its own type and the braced list has no common element type.
        for (auto d : {+[] { delete TovikController::existing(); }, +[] { delete SlideBanksController::existing(); },
                       +[] { delete CheckpointController::existing(); }, +[] { delete InfoCollector::existing(); },
                       +[] { delete MissionEventController::existing(); }, +[] { delete MissionController::existing(); },
                       +[] { delete XmasMissionController::existing(); }, +[] { delete MissionDef::existing(); },
                       +[] { delete PostActiveMenuEvaluation::existing(); }, +[] { delete Inventory::existing(); },
                       +[] { delete ShopDef::existing(); }, +[] { delete EnvironmentCtrl::existing(); },
                       +[] { delete ObstacleController::existing(); }, +[] { delete CollisionDetection::existing(); },
                       +[] { delete UnloadLoadTextureSheetController::existing(); },
                       +[] { delete UtilityShopItemSelectedController2::existing(); },
                       +[] { delete XmasController::existing(); }, +[] { delete TutorialController::existing(); },
                       +[] { delete SceneController::existing(); }, +[] { delete ModalViewMessageController::existing(); },
                       +[] { delete ParticleController2::existing(); }, +[] { delete GlobalEventController::existing(); },
                       +[] { delete IngameValutaController::existing(); }, +[] { delete FitToScreenController::existing(); },
                       +[] { delete CleanupHelpController::existing(); }, +[] { delete DebugMemoryController::existing(); }})
            d();
        deleteRunStack();
        delete Globals::I();
        LevelTest::TearDown();
        engine.TearDown();
    }
    // Loads a game scene as the running one and answers its layer.
    Scene_game* runGameScene() {
        // The running scene is read only after one frame has followed the request. The cast
        // answers null if the first child is some other node.
        SceneController::I()->runScene(SCENES::SCENE_GAME);
        eng::Director::get()->mainLoop(1.f / 60.f);
        return dynamic_cast<Scene_game*>(eng::Director::get()->getRunningScene()->getChildren().at(0));
    }
    // A step of 1/60 s gives a frame factor of 1.
    static void frame() { eng::Director::get()->mainLoop(1.f / 60.f); }

    // A test fixture held as a member: TestBody is overridden so that the type can be
    // instantiated, and the using lines make its protected steps callable from here.
    struct Engine : EngineFixture {
        void TestBody() override {}
        using EngineFixture::SetUp;
        using EngineFixture::TearDown;
    } engine;
    LoadingMenuProbe* menu = nullptr;
};

