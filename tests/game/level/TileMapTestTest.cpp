/*
 * Sends touches to the debug controls and reads the position and scale of the world afterwards.
 * One moving finger drags the world, and two fingers scale it by the ratio of their distances.
 * Without a world the same input must do nothing, and above all must not create one.
 */
#include "game/level/TileMapTest.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/run/World.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Touch.h"
#include "tests/support/EngineFixture.h"

namespace {

// The debug drag and zoom over a world shown on a 320 x 480 layer.
class TileMapTestTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setViewSize(320, 480);
        layer = new eng::Layer();
        Globals::I()->setActiveLayer(layer);
    }
    void TearDown() override {
        delete TileMapTest::existing();
        // The world goes before the layer it is shown on is released.
        delete World::existing();
        layer->release();
        delete Globals::I();
        delete UtilityController::existing();
        EngineFixture::TearDown();
    }
    static void moveTouches(std::vector<eng::Touch*> touches) { TileMapTest::I()->touchesMoved(touches); }

    eng::Layer* layer = nullptr;
};

TEST_F(TileMapTestTest, OneFingerDragsTheWorldWithTheFingerAtAnyZoom) {
    World* world = World::I();
    world->setScaleZero(2.f);
    eng::Touch finger(0, eng::Point(100, 100));
    finger.moveTo(eng::Point(120, 80)); // right and up on the screen
    moveTouches({&finger});
    // The finger moves by 20 to the right and 20 up, where up means a smaller y for a touch but a
    // larger one for the world. At scale 2 that makes 10 world units each way.
    EXPECT_EQ(world->getCurPos(), eng::Point(10, 10));
}

TEST_F(TileMapTestTest, TwoFingersZoomTheWorldByTheChangeOfTheirDistance) {
    World* world = World::I();
    eng::Touch a(0, eng::Point(100, 200));
    eng::Touch b(1, eng::Point(200, 200));
    a.moveTo(eng::Point(50, 200));
    b.moveTo(eng::Point(250, 200));
    moveTouches({&a, &b});
    // The distance grows from 100 to 200, so the scale doubles from 1 to 2.
    EXPECT_FLOAT_EQ(world->getScale(), 2.f);
    eng::Touch same(2, eng::Point(10, 10)); // no distance to compare: nothing changes
    // The same touch given twice has a distance of 0 before and after, so there is no ratio to
    // scale by.
    moveTouches({&same, &same});
    EXPECT_FLOAT_EQ(world->getScale(), 2.f);
    EXPECT_EQ(world->getCurPos(), eng::Point(0, 0));
}

TEST_F(TileMapTestTest, WithoutAWorldTouchesAndZoomChangeNothing) {
    eng::Touch finger(0, eng::Point(100, 100));
    finger.moveTo(eng::Point(120, 80));
    moveTouches({&finger});
    TileMapTest::I()->scale(2.f);
    EXPECT_FALSE(World::exists());
}

} // namespace
