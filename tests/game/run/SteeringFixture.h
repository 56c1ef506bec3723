/*
 * Prepares the surroundings for tests of steering, touch input and camera. SetUp puts a fresh
 * layer into Globals, and the probes, created along with the fixture, stand in for the character,
 * the modal message, the particles and the tutorial. A test then drives the real singletons and
 * reads the probes, and TearDown removes both so that no state reaches the next test.
 */
#pragma once
#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/CollisionDetection.h"
#include "game/level/TileMapController.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/TutorialMapController.h"
#include "game/missions/InfoCollector.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/Accelerometer.h"
#include "game/run/BoostController.h"
#include "game/run/CameraZoomController.h"
#include "game/run/FishInteractive.h"
#include "game/run/SlideBanksController.h"
#include "game/run/SpeedController.h"
#include "game/run/World.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Layer.h"
#include "tests/game/run/RunProbes.h"
#include "tests/support/QuietModalMessage.h"
#include "tests/support/EngineFixture.h"

// A 320 x 480 game layer with the world on it, the character, the modal message, the effects and
// the tutorial as probes, and every singleton of the steering, the input and the camera deleted after.
class SteeringFixture : public EngineFixture {
protected:
    // The base fixture is set up first. A derived fixture must call this SetUp before it uses the
    // layer, which is null until then.
    void SetUp() override {
        EngineFixture::SetUp();
        layer = new eng::Layer();
        Globals::I()->setActiveLayer(layer);
    }
    // A singleton that a test newly brings into use has to be added here, or its state would carry
    // over into later tests. The base fixture is torn down last, after everything built on top of
    // it.
    void TearDown() override {
        delete CameraZoomController::existing();
        delete FishInteractive::existing();
        delete SlideBanksController::existing();
        delete Accelerometer::existing();
        delete World::existing();
        // The layer is given up with release(), not delete, because engine objects are reference
        // counted.
        layer->release();
        delete tovik;
        delete modal;
        delete particles;
        delete tutorial;
        delete TutorialMapController::existing();
        delete SessionController::existing();
        delete CollisionDetection::existing();
        delete TileMapController::existing();
        delete InfoCollector::existing();
        delete SoundDef::existing();
        delete FitToScreenController::existing();
        delete SpeedController::existing();
        delete BoostController::existing();
        delete TovikTypeController::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete Globals::I();
        EngineFixture::TearDown();
    }

    eng::Layer* layer = nullptr;
    // The probes are created before SetUp runs, in the order of these lines, and belong to the
    // fixture, which deletes them in TearDown.
    TovikProbe* tovik = new TovikProbe();
    ModalTypeProbe* modal = new ModalTypeProbe();
    ParticleProbe* particles = new ParticleProbe();
    TutorialTouchProbe* tutorial = new TutorialTouchProbe();
};
