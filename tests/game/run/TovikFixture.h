#pragma once
#include "game/core/GlobalEventController.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/SoundDef.h"
#include "game/level/ObstacleController.h"
#include "game/level/ParticleController2.h"
#include "game/missions/InfoCollector.h"
#include "game/run/Accelerometer.h"
#include "game/run/CameraZoomController.h"
#include "game/run/EntityController.h"
#include "game/run/FishInteractive.h"
#include "game/run/PowerupController.h"
#include "game/run/SlideBanksController.h"
#include "game/run/SpeedController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/Tovik.h"
#include "game/run/Sphere.h"
#include "game/run/World.h"
#include "game/shop/Inventory.h"
#include "game/xmas/XmasBoosterController.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/SpriteBatch.h"
#include "tests/game/run/BareTovikController.h"
#include "tests/game/run/OverlayFixture.h"

// A fish built directly on the generated sheets and the real animations, in a world on the
// active layer, stepped a frame at a time as the game steps it.
class TovikFixture : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        // The sheets and the world in a running scene, so that the body's actions run.
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
        runFrames(1);
        layer = new eng::Layer();
        scene->addChild(layer);
        scene->addChild(root);
        Globals::I()->setActiveLayer(layer);
        World::I()->initialize();
        setAbilities(1);
        new BareTovikController();
        fish = new Tovik();
    }
    void TearDown() override {
        delete fish;
        delete TovikController::existing();
        delete EntityController::existing();
        delete ParticleController2::existing();
        delete CameraZoomController::existing();
        delete FishInteractive::existing();
        delete SlideBanksController::existing();
        delete Accelerometer::existing();
        delete World::existing();
        layer->release();
        delete SphereCollisionController::existing();
        delete SpeedController::existing();
        delete SoundDef::existing();
        delete InfoCollector::existing();
        delete ObstacleController::existing();
        delete PowerupController::existing();
        delete Inventory::existing();
        delete XmasBoosterController::existing();
        delete GlobalEventController::existing();
        delete SlowDevicePerformanceCtrl::existing();
        OverlayFixture::TearDown();
    }

    // The upgrade step of the three abilities.
    static void setAbilities(int step) {
        for (ShopDef::SHOP_ITEM_TYPE item :
             {ShopDef::ABILITY_DOUBLE_JUMP, ShopDef::ABILITY_DOUBLE_DIVE, ShopDef::ABILITY_SIDESTEP})
            PowerupController::I()->setPowerupUpgradedStep(item, step);
    }
    // n game frames: the fish's update, then the engine's actions.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            fish->update();
            runFrames(1);
        }
    }
    // Steps until the state changes; the number of frames it took, or -1 after `limit`.
    int framesUntilStateLeaves(Tovik::MOVE_STATE state, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            step(1);
            if (fish->getMoveState() != state) return i;
        }
        return -1;
    }

    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    Tovik* fish = nullptr;
};
