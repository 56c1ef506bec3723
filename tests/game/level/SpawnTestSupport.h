#pragma once
#include <deque>

#include "game/core/Globals.h"
#include "game/core/PelinoraTalk.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/ObstacleController.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/SpawnObstacle.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/run/BoostController.h"
#include "game/run/CameraZoomController.h"
#include "game/run/EntityController.h"
#include "game/run/PowerupController.h"
#include "game/run/PowerupSpawnController.h"
#include "game/run/SpeedController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "game/level/TovikTypeController.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasBoosterController.h"
#include "runtime/engine/Layer.h"
#include "tests/support/EngineFixture.h"

// The spawner's queue, read in order.
class SpawnProbe : public ObstaclesSpawnController {
public:
    const std::deque<SpawnObstacle*>& records() const { return queue; }
};

// The cues the sound triggers queued.
class CueProbe : public SoundDef {
public:
    size_t queued() const { return cues.size(); }
};

// Deletes what the released records reach: the factory and the receivers of the events.
inline void deleteSpawnReceivers() {
    delete ObstacleController::existing();
    delete EntityController::existing();
    delete CameraZoomController::existing();
    delete SpeedController::existing();
    delete BoostController::existing();
    delete SoundDef::existing();
    delete PelinoraTalk::existing();
    delete TovikController::existing();
    delete ModalViewMessageController::existing();
}

// Deletes what a released power-up spawn point reaches: the spawn choice and the shop it asks.
inline void deletePowerupSpawnReceivers() {
    delete PowerupSpawnController::existing();
    delete PowerupController::existing();
    delete Inventory::existing();
    delete IngameValutaController::existing();
    delete PostActiveMenuEvaluation::existing();
    delete Shop::existing();
    delete ShopDef::existing();
    delete FlurryController::existing();
    delete XmasBoosterController::existing();
    delete OnlyOneInstanceController::existing();
}

// A 320 x 480 screen with the world in a scene layer: its origin 36 points above the screen's bottom,
// so the release line, 720 up the screen, is at world y 684 until the camera moves.
class SpawnTest : public EngineFixture {
protected:
    static constexpr float kLineY = 684.f;

    void SetUp() override {
        EngineFixture::SetUp();
        layer = new eng::Layer();
        Globals::I()->setActiveLayer(layer);
        World::I();
        spawner = new SpawnProbe();
    }
    void TearDown() override {
        delete spawner;
        deleteSpawnReceivers();
        delete TovikTypeController::existing();
        delete World::existing();
        layer->release();
        delete Globals::I();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        EngineFixture::TearDown();
    }
    // The camera moves up the river by moving the world down.
    static void moveCamera(float dy) {
        eng::Node* node = World::I()->getTranslationNode();
        node->setPosition(node->getPosition() - eng::Point(0, dy));
    }
    static int entities() { return EntityController::I()->getNumberOfEntities(); }

    eng::Layer* layer = nullptr;
    SpawnProbe* spawner = nullptr;
};
