#pragma once
#include <gtest/gtest.h>

#include "game/level/TovikTypeController.h"
#include "game/run/BoostController.h"
#include "game/run/SpeedController.h"
#include "runtime/engine/Store.h"
#include "tests/support/TempDir.h"
#include "tests/support/CommonSingletons.h"

// A fresh store for the character type, and no speed or boost state left from an earlier test.
class SpeedFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(eng::Store::get()->open(dir.path())); }
    void TearDown() override {
        deleteCommonSingletons();
        delete SpeedController::existing();
        delete BoostController::existing();
        delete TovikTypeController::existing();
        delete eng::Store::get();
    }

    void setCharacter(TOVIKTYPE::TYPE type) {
        delete TovikTypeController::existing();
        eng::Store::get()->setInt("TovikTypeControllerDIVODUVIV_TOVIKTYPE_KEY", type);
    }
    // One game frame as the scene orders it: the boosts step, then the speed is read.
    float frameSpeed() {
        BoostController::I()->update();
        return SpeedController::I()->getSpeed();
    }

    TempDir dir;
};
