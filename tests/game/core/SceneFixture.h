#pragma once
#include "game/core/CleanupHelpController.h"
#include "game/core/DebugMemoryController.h"
#include "game/core/GlobalEventController.h"
#include "game/core/Globals.h"
#include "game/core/SceneController.h"
#include "game/level/ParticleController2.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StartScreenController.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunStack.h"

// The engine at 640 x 960 for the scenes; the scene that runs at the end exits and cleans up, then every
// singleton the splash and the start screen touch is deleted.
class SceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setViewSize(640, 960);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        delete SceneController::existing();
        delete StartScreenController::existing();
        delete MenuController_startScreen::existing();
        delete ModalViewMessageController::existing();
        delete ParticleController2::existing();
        delete GlobalEventController::existing();
        delete IngameValutaController::existing();
        delete DebugMemoryController::existing();
        delete CleanupHelpController::existing();
        delete FitToScreenController::existing();
        delete Globals::I();
        deleteRunStack();
    }
};
