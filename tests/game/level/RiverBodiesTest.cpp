/*
 * Compares the circles in the asset generator's RiverBodies model with those carried by the game's
 * obstacles, so the two descriptions cannot drift apart unnoticed. An obstacle is made through the
 * fixture's factory, its circles are brought to its position, and they are matched by index with
 * the model's in place, radius and height. heightsOf() translates the game's water layers into the
 * model's bit flags for that comparison.
 */
#include <gtest/gtest.h>

#include "game/level/ObstacleBody.h"
#include "game/run/Sphere.h"
#include "tests/game/level/RiverObstacleFixture.h"
#include "tools/assetgen/RiverBodies.h"

namespace {

using OT = OBSTACLES_TYPES;

// Combined layers become combined bits: WT_SURFACE_UNDER gives Surface | Under. A layer without a
// case gives 0, meaning that it blocks at no height.
int heightsOf(Sphere::WATER_TYPE layer) {
    switch (layer) {
    case Sphere::WT_UNDER: return RiverBodies::Under;
    case Sphere::WT_SURFACE: return RiverBodies::Surface;
    case Sphere::WT_ABOVE: return RiverBodies::Above;
    case Sphere::WT_SURFACE_UNDER: return RiverBodies::Surface | RiverBodies::Under;
    case Sphere::WT_SURFACE_ABOVE: return RiverBodies::Surface | RiverBodies::Above;
    case Sphere::WT_ALL: return RiverBodies::Under | RiverBodies::Surface | RiverBodies::Above;
    default: return 0;
    }
}

// The river's design proves its layers against these circles: they are the ones the game's obstacles
// bring, in tiles from the spawn point, at the heights they block.
class RiverBodiesTest : public RiverObstacleTest {};

TEST_F(RiverBodiesTest, TheCirclesTheSearchTestsAreTheObstaclesOwn) {
    for (OT::OBSTACLES_TYPE type :
         {OT::OBSTACLES_ROCK, OT::OBSTACLES_CLIFF, OT::OBSTACLES_LOG_SMALL, OT::OBSTACLES_LOG_SMALL_BURNING,
          OT::OBSTACLES_LOG_BIG, OT::OBSTACLES_LOG_BIG_BURNING, OT::OBSTACLES_INVISIBLE_SPHERE,
          OT::OBSTACLES_BRIDGE_SHORT, OT::OBSTACLES_BRIDGE_MEDIUM, OT::OBSTACLES_BRIDGE_LONG}) {
        SCOPED_TRACE(type);
        // The cast is unchecked, so a type added to this list must be an ObstacleBody. A null from
        // the factory stays null and is caught by the assertion.
        auto* o = static_cast<ObstacleBody*>(create(type, visible()));
        ASSERT_NE(o, nullptr);
        o->update_beforeCollision(); // the circles follow the sprite there
        const std::vector<RiverBodies::Circle> model = RiverBodies::of(type);
        const std::vector<Sphere*>& circles = o->getSpheres();
        // The sizes have to agree before the loop, which indexes both lists with the same i. The
        // order of the circles is therefore part of what is compared.
        ASSERT_EQ(circles.size(), model.size());
        for (size_t i = 0; i < circles.size(); ++i) {
            // The model counts in tiles and the game in units, 64 to a tile: an offset of 0.5
            // tiles must be found at 32. Positions may differ by 1 unit, radii must match as
            // floats.
            EXPECT_NEAR(circles[i]->getPos().x - o->getPos().x, model[i].dx * 64, 1.f) << i;
            EXPECT_NEAR(circles[i]->getPos().y - o->getPos().y, model[i].dy * 64, 1.f) << i;
            EXPECT_FLOAT_EQ(circles[i]->getRadius(), model[i].radius * 64) << i;
            EXPECT_EQ(heightsOf(circles[i]->getWaterType()), model[i].heights) << i;
        }
    }
}

// Pickups, decoration and encounters stop no fish.
TEST_F(RiverBodiesTest, WhatStopsNoFishHasNoCircles) {
    for (OT::OBSTACLES_TYPE type :
         {OT::OBSTACLES_STAR, OT::OBSTACLES_BOOST, OT::OBSTACLES_SIGN_1, OT::OBSTACLES_VEGETATION_1,
          OT::OBSTACLES_PELINORA_CANOO, OT::OBSTACLES_POWERUP_MAGNET})
        EXPECT_TRUE(RiverBodies::of(type).empty()) << type;
    // The counterexample to the list above: a piranha does have a circle in the model.
    EXPECT_EQ(RiverBodies::of(OT::OBSTACLES_PIRANHIA).size(), 1u);
}

} // namespace
