/*
 * Plays a whole fatal run: the real fish swims up checkpoint 0, hits a rock, tumbles, lets the
 * continue offer lapse and ends in the game-over state. The test calls the steps of a frame itself
 * and watches the outcome through a menu controller whose state it can read. The rock is a bare
 * collision circle labelled with an owner type, so the cause of death is taken from the circle and
 * not from an obstacle object.
 */
#include <gtest/gtest.h>

#include "game/core/GlobalEventController.h"
#include "game/level/ParticleController2.h"
#include "game/level/TovikTypeController.h"
#include "game/run/Miles.h"
#include "game/run/PowerupController.h"
#include "game/shop/Inventory.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/menus/MenuLogicController.h"
#include "game/run/Accelerometer.h"
#include "game/run/DarorController.h"
#include "game/run/Sphere.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/Tovik.h"
#include "game/run/TovikOverlayController.h"
#include "game/services/FlurryController.h"
#include "game/shop/ContinueController.h"
#include "runtime/engine/Director.h"
#include "tests/game/level/SheetTestSupport.h"
#include "tests/game/level/SpawnTestSupport.h"
#include "tests/game/level/StreamTestSupport.h"

namespace {

// Derives from the menu controller just to make its inner state readable; the behaviour is
// unchanged.
struct MenuStateProbe final : MenuLogicController {
    STATE state() const { return mState; }
};

// Checkpoint 0 streamed up the test river, the real fish steered over its bank grid, as the run's frame
// orders it: steering, maps, the fish, the sphere pass, the fish's reaction.
class RiverDeathRunTest : public StreamTest {
protected:
    // The fish controller standing after the river's set-up is dropped, so TovikController::I() in
    // the test makes a new one. The menu must be told that the game is active before the first
    // frame.
    void SetUp() override {
        SetUpRiver(TOVIK_TEST_ASSETS_DIR);
        delete TovikController::existing();
        menu = new MenuStateProbe();
        menu->ntf_game_went_active();
    }
    // The fish controller goes first, ahead of the collision, overlay and steering objects it
    // works with. The base class comes last because it owns the river itself.
    void TearDown() override {
        delete TovikController::existing();
        delete menu;
        delete ContinueController::existing();
        delete DarorController::existing();
        delete FlurryController::existing();
        delete TovikOverlayController::existing();
        delete SphereCollisionController::existing();
        delete Accelerometer::existing();
        delete GlobalEventController::existing();
        delete SlowDevicePerformanceCtrl::existing();
        deleteSheetsAndAnimations();
        delete ParticleController2::existing();
        delete Miles::existing();
        delete TovikTypeController::existing();
        delete XmasBoosterController::existing();
        delete PowerupController::existing();
        delete Inventory::existing();
        deleteSpawnReceivers();
        StreamTest::TearDown();
    }
    MenuStateProbe* menu = nullptr;
};

TEST_F(RiverDeathRunTest, ARockInThePathEndsTheRunWhenTheContinueIsDeclined) {
    float progress = 0;
    // The checkpoint loads in steps, and progress reaches 1 when it is complete. The limit of 100
    // calls lets a stuck load fail at the assertion below.
    for (int call = 0; call < 100 && progress < 1.f; ++call)
        progress = CheckpointController::I()->request_loadCheckpoint_environment_no_headstart();
    ASSERT_GE(progress, 1.f);
    TovikController* facade = TovikController::I();
    // Starts from a different cause of death, so finding COD_ROCK at the end proves that the
    // collision has written it.
    facade->setStateOfDeath(TovikController::COD_BRIDGE);
    const float tile = Globals::I()->getTileSize();
    int frame = 0;
    // Stops at game over or after 600 frames. The counter lives outside the loop, as the length of
    // the run is checked afterwards.
    for (; frame < 600 && menu->state() != MenuLogicController::GAMEOVER; ++frame) {
        // Once the fish has caught up with the steering node, a rock a few tiles ahead of it.
        if (frame == 30) {
            // The rock stands 8 tiles ahead, which is 512 units with tiles of 64, and has a radius
            // of one tile. It lies on the surface layer, and its owner type is what becomes the
            // cause of death.
            auto* rock =
                new Sphere(Sphere::TYPE_FIXED, facade->getTovikPos() + eng::Point(0, 8 * tile), eng::Point(), tile);
            rock->setWaterType(Sphere::WT_SURFACE);
            rock->setOwnerObjectType(OBSTACLES_TYPES::OBSTACLES_ROCK);
            SphereCollisionController::I()->add(rock);
        }
        FishInteractive::I()->update();
        TileMapController::I()->update();
        facade->update();
        // The fish's circle has to be placed before the sphere pass and its reaction read after
        // it. Swapping these calls would make the fish react to the contact of an earlier frame.
        facade->update_beforeCollision();
        SphereCollisionController::I()->update();
        facade->update_afterCollision();
        eng::Director::get()->mainLoop(1.f / 60.f);
        // The player lets the continue offer run out.
        if (ContinueController::I()->active()) ContinueController::I()->ntf_messageCountdownDone();
    }
    EXPECT_EQ(menu->state(), MenuLogicController::GAMEOVER);
    // The rock appears at frame 30, so contact cannot come sooner, and with the tumble the run
    // must last beyond frame 154.
    EXPECT_EQ(facade->getStateOfDeath(), TovikController::COD_ROCK);
    // The tumble takes 124 updates after the contact.
    EXPECT_GT(frame, 30 + 124);
    EXPECT_EQ(ContinueController::I()->ContinueResult.Count(), 0);
}

} // namespace
