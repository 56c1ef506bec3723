/*
 * Checks two pickups lying in the river: the powerup, taken on the surface and gone after the
 * controller's next update, and the boost patch, taken in each of the three tested water layers
 * and kept until it is below the view. The tests place the obstacle and the fish's circle, run
 * frames so that the contact is found, then read what tovik was told to begin, what was reported
 * and how many particle systems were added. Particle systems are mostly compared with a count read
 * beforehand, since earlier rows may have left some in the list.
 */
#include "game/level/Obstacle_powerup.h"

#include <gtest/gtest.h>

#include <string>

#include "game/level/Obstacle_boost.h"
#include "game/level/ParticleController2.h"
#include "game/run/BoostController.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "tests/game/level/PickupTestSupport.h"

namespace {

class PowerupPickupTest : public PickupTest {
protected:
    static size_t systems() { return ParticleController2::I()->getSystems().size(); }
};

TEST_F(PowerupPickupTest, EachPowerupShowsItsIconAndStartsItsStateWithItsReport) {
    const struct {
        OT::OBSTACLES_TYPE type;
        // The index of the icon's rectangle in the sheets; special, below it, is the number that
        // tovik is told to begin.
        int icon;
        int special;
        const char* report;
    } rows[] = {
        {OT::OBSTACLES_POWERUP_ROCKET, 3, 1, "ntf_powerup_pickup_rocket"},
        {OT::OBSTACLES_POWERUP_SHIELD, 4, 4, "ntf_powerup_pickup_shield"},
        {OT::OBSTACLES_POWERUP_MAGNET, 2, 5, "ntf_powerup_pickup_magnet"},
        {OT::OBSTACLES_POWERUP_SUPERSTAR, 6, 6, "ntf_powerup_pickup_superstar"},
        {OT::OBSTACLES_POWERUP_SHRINK, 5, 7, "ntf_powerup_pickup_shrink"},
        {OT::OBSTACLES_POWERUP_DESTRUCTIVE, 0, 8, "ntf_powerup_pickup_destructive"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        // The row before left the fish on the very spot where this powerup is made. Moved away, it
        // lets the first frame run without a pickup.
        placeFish(eng::Point(0, 3000), Sphere::WT_SURFACE);
        const size_t before = systems();
        Obstacle_powerup* p = create<Obstacle_powerup>(row.type, eng::Point(20, 300));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->debug_getName(), "Obstacle_powerup");
        EXPECT_EQ(p->getHolder()->getParent(), Sheets::I()->getSheet(Sheets::SHEET_SURFACE));
        EXPECT_EQ(p->getHolder()->getZOrder(), 4);
        EXPECT_EQ(p->getIcon()->getParent(), p->getHolder());
        EXPECT_EQ(p->getIcon()->getTextureRect(), Sheets::I()->getRect(row.icon));
        EXPECT_EQ(p->getIcon()->getZOrder(), 1);
        EXPECT_EQ(p->getRing()->getTextureRect(), Sheets::I()->getRect(1));
        EXPECT_EQ(p->getRing()->getZOrder(), 0);
        // Only the superstar carries an overlay.
        EXPECT_EQ(systems(), before + (row.type == OT::OBSTACLES_POWERUP_SUPERSTAR ? 1u : 0u));
        Sphere* sphere = p->getSphere();
        EXPECT_EQ(sphere->getWaterType(), Sphere::WT_SURFACE);
        EXPECT_FLOAT_EQ(sphere->getRadius(), tile());
        EXPECT_EQ(sphere->getOwnerObjectType(), row.type);
        frame();
        EXPECT_EQ(sphere->getAnchorPos(), eng::Point(20, 300));

        placeFish(eng::Point(20, 300), Sphere::WT_SURFACE);
        // Read again here, since a superstar's overlay is already in the count and the pickup must
        // add exactly one system for each type.
        const size_t beforePickup = systems();
        frame();
        EXPECT_TRUE(p->isCollected());
        EXPECT_EQ(reported(row.report), 1);
        EXPECT_EQ(told("requst_specialcase_begin " + std::to_string(row.special)), 1);
        EXPECT_EQ(systems(), beforePickup + 1); // the pickup burst
        EXPECT_EQ(obstacles()->getNumberOfObstacles(), 1);
        // A collected powerup still counts as an obstacle at the end of its pickup frame and goes
        // at the controller's next update.
        obstacles()->update();
        EXPECT_EQ(obstacles()->getNumberOfObstacles(), 0);
        EXPECT_TRUE(Sheets::I()->getSheet(Sheets::SHEET_SURFACE)->getChildren().empty());
    }
    // Six reports for six pickups, so no row sent a second one.
    EXPECT_EQ(reports().size(), 6u);
}

TEST_F(PowerupPickupTest, DivingUnderOrJumpingOverAPowerupDoesNotTakeIt) {
    Obstacle_powerup* p = create<Obstacle_powerup>(OT::OBSTACLES_POWERUP_ROCKET, eng::Point(0, 0));
    for (Sphere::WATER_TYPE water : {Sphere::WT_UNDER, Sphere::WT_ABOVE}) {
        // The fish is right on the powerup, so the water layer alone keeps them apart.
        placeFish(eng::Point(0, 0), water);
        frames(3);
        EXPECT_FALSE(p->isCollected()) << water;
    }
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(tovik->told().empty());
}

TEST_F(PowerupPickupTest, TheRingTurnsAndThePickupCountLastsUntilItIsDestroyed) {
    placeFish(eng::Point(0, 3000), Sphere::WT_SURFACE);
    EXPECT_FALSE(OnlyOneInstanceController::I()->powerupExist());
    Obstacle_powerup* p = create<Obstacle_powerup>(OT::OBSTACLES_POWERUP_SUPERSTAR, eng::Point(0, 0));
    Obstacle_powerup* q = create<Obstacle_powerup>(OT::OBSTACLES_POWERUP_SHIELD, eng::Point(0, 100));
    ASSERT_TRUE(p && q);
    frames(3);
    // Three frames of -4.4 each make -13.2.
    EXPECT_NEAR(p->getRing()->getRotation(), -13.2f, 1e-4f);
    p->setPos(eng::Point(0, kBelowView - 1));
    frame();
    EXPECT_EQ(obstacles()->getNumberOfObstacles(), 1);
    // One of the two powerups is gone and the shield is left, so the answer must come from a count
    // and not from a flag cleared by the first removal.
    EXPECT_TRUE(OnlyOneInstanceController::I()->powerupExist());
    // The superstar's overlay was let go with it.
    ParticleController2::I()->update();
    EXPECT_TRUE(ParticleController2::I()->getSystems().empty());
    obstacles()->request_destroyAllObstacles();
    EXPECT_FALSE(OnlyOneInstanceController::I()->powerupExist());
}

TEST_F(PowerupPickupTest, AnUnknownTypeShowsTheRocketIconAndStartsNothing) {
    // Made with new and not through the controller, so the test itself plays the contact, calls
    // update_afterCollision and finally calls onDestroy before the delete.
    Obstacle_powerup* p = new Obstacle_powerup(OT::OBSTACLES_ROCK);
    EXPECT_EQ(p->getIcon()->getTextureRect(), Sheets::I()->getRect(3));
    p->getSphere()->setCollision(true);
    p->getSphere()->setCollisionObjectType(OT::OBSTACLES_PLAYER);
    p->update_afterCollision();
    EXPECT_TRUE(p->isCollected());
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(tovik->told().empty());
    // The pickup burst alone: it comes even for a type that starts nothing.
    EXPECT_EQ(ParticleController2::I()->getSystems().size(), 1u);
    p->onDestroy();
    delete p;
}

TEST_F(PowerupPickupTest, SwimmingDivingOrJumpingThroughABoostTakesItOnce) {
    for (Sphere::WATER_TYPE water : {Sphere::WT_SURFACE, Sphere::WT_UNDER, Sphere::WT_ABOVE}) {
        SCOPED_TRACE(water);
        // Dropped for each row, so that the boost of the row before cannot carry over into the 1.4
        // checked below.
        delete BoostController::existing();
        placeFish(eng::Point(0, 3000), water);
        Obstacle_boost* b = create<Obstacle_boost>(OT::OBSTACLES_BOOST, eng::Point(0, 200));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getSprite()->getParent(), Sheets::I()->getSheet(Sheets::SHEET_UNDER));
        EXPECT_EQ(b->getSprite()->getZOrder(), 100);
        EXPECT_EQ(b->getAnimation(), ANIMATIONS::ANI_BOOST);
        EXPECT_EQ(b->getSprite()->actionCount(), 1u);
        EXPECT_EQ(b->getSphere()->getWaterType(), Sphere::WT_ALL);
        EXPECT_FLOAT_EQ(b->getSphere()->getRadius(), 1.4f * tile());
        EXPECT_EQ(b->getSphere()->getOwnerObjectType(), OT::OBSTACLES_BOOST);
        // What tovik was told adds up over the three rows, so the count before this pickup is kept
        // and one more is expected.
        const int before = told("requst_specialcase_begin 0");

        placeFish(eng::Point(0, 200), water);
        const size_t systems = ParticleController2::I()->getSystems().size();
        frame();
        EXPECT_TRUE(b->isTaken());
        EXPECT_EQ(b->getAnimation(), ANIMATIONS::ANI_BOOST_TAKEN);
        // Still one action: the taken animation replaces the running one instead of being added to
        // it.
        EXPECT_EQ(b->getSprite()->actionCount(), 1u);
        EXPECT_EQ(ParticleController2::I()->getSystems().size(), systems + 1);
        // Staying in the patch takes nothing more.
        frames(10);
        EXPECT_EQ(told("requst_specialcase_begin 0"), before + 1);
        BoostController::I()->update();
        EXPECT_FLOAT_EQ(BoostController::I()->getBoost(), 1.4f);
        // A taken patch stays until it is below the view.
        EXPECT_EQ(obstacles()->getNumberOfObstacles(), 1);
        b->setPos(eng::Point(0, kBelowView - 1));
        frame();
        EXPECT_EQ(obstacles()->getNumberOfObstacles(), 0);
        EXPECT_TRUE(Sheets::I()->getSheet(Sheets::SHEET_UNDER)->getChildren().empty());
    }
}

TEST_F(PowerupPickupTest, ABoostIgnoresOtherCirclesAndRestartsNoRunningAnimation) {
    // The circle now carries a piranha's type, so the patch does not take it for the fish.
    fish->setOwnerObjectType(OT::OBSTACLES_PIRANHIA);
    Obstacle_boost* b = create<Obstacle_boost>(OT::OBSTACLES_BOOST, eng::Point(0, 0));
    frames(3);
    EXPECT_FALSE(b->isTaken());
    EXPECT_TRUE(tovik->told().empty());
    runFrames(5);
    const eng::Rect shown = b->getSprite()->getTextureRect();
    // Asking for the animation that is already running must leave the picture reached after five
    // frames and the single action as they were.
    b->runAnimation(ANIMATIONS::ANI_BOOST);
    EXPECT_EQ(b->getSprite()->getTextureRect(), shown);
    EXPECT_EQ(b->getSprite()->actionCount(), 1u);
}

} // namespace
