#include "game/run/World.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "runtime/engine/Layer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class WorldTest : public EngineFixture {
protected:
    void TearDown() override {
        delete World::existing();
        if (layer) layer->release();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete Globals::I();
        EngineFixture::TearDown();
    }
    eng::Layer* layer = nullptr;
    LogCapture log;
};

// The look-at point is the middle of the screen, 7.5 % of its height above the bottom.
TEST_F(WorldTest, TheWorldOriginStartsAtTheLookAtPointOfTheActiveLayer) {
    layer = new eng::Layer();
    Globals::I()->setActiveLayer(layer);
    World* world = World::I();
    ASSERT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(layer->getChildren()[0]->getZOrder(), 1);
    EXPECT_EQ(world->convertScreenPosToWorldpos(eng::Point(160, 36)), eng::Point(0, 0));
    EXPECT_EQ(world->convertScreenPosToWorldpos(eng::Point(160, 516)), eng::Point(0, 480));
    EXPECT_TRUE(log.texts().empty());
}

TEST_F(WorldTest, WithoutAnActiveLayerItWarnsAndStillConverts) {
    World* world = World::I();
    EXPECT_TRUE(log.contains("World::initialize there is no active layer to show the world in"));
    EXPECT_EQ(world->convertScreenPosToWorldpos(eng::Point(170, 46)), eng::Point(10, 10));
}

} // namespace
