/*
 * Checks how the fish moves between swimming, jumping, diving and sidestepping, and how it takes
 * hold of and lets go of the objects it works with. A request changes state and animation at once;
 * step() then runs the fish's update followed by the engine's actions, and the end of an animation
 * leads through an end state back to swimming. Frame counts are therefore part of what is tested,
 * and changing the length of an animation changes them. The remaining cases cover deletion in the
 * middle of a move, abilities and the easing towards the steering node.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/level/TovikEyes.h"
#include "tests/game/run/TovikFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using A = ANIMATIONS::ANITYPE;

class TovikMovementTest : public TovikFixture {};

TEST_F(TovikMovementTest, ConstructionSwimsOnTheSurfaceWithItsSpritesInOrder) {
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM);
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_SWIM);
    eng::Sprite* root = fish->getRoot();
    EXPECT_EQ(root->getParent(), TextureSheet_tovik::I()->getSheet());
    ASSERT_EQ(root->getChildren().size(), 3u);
    // The destructive anchor lies behind the body and the overlay anchor in front of it, so what
    // hangs on them is drawn on either side of the fish.
    EXPECT_EQ(fish->getDestructiveAnchor()->getZOrder(), 0);
    EXPECT_EQ(fish->getBody()->getZOrder(), 1);
    EXPECT_EQ(fish->getOverlayAnchor()->getZOrder(), 2);
    EXPECT_EQ(fish->getPos(), FishInteractive::I()->getPos());
    EXPECT_EQ(TextureSheet_tovik::I()->getSheet()->getZOrder(), Z_LEVELS::Z_SWIM);
    EXPECT_EQ(fish->getBody()->actionCount(), 1u); // the swim loop

    Sphere* sphere = fish->getSphere();
    EXPECT_EQ(SphereCollisionController::I()->getSingleCollisionSphere(), sphere);
    EXPECT_FLOAT_EQ(sphere->getRadius(), 0.65f * Globals::I()->getTileSize());
    EXPECT_EQ(sphere->getWaterType(), Sphere::WT_SURFACE);
    EXPECT_EQ(sphere->getOwnerObjectType(), 1);
    EXPECT_TRUE(fish->isAccelerometerEnabled() == false); // the fish itself takes no tilt
    EXPECT_TRUE(Accelerometer::I()->isAccelerometerEnabled());
    EXPECT_FALSE(fish->isTovikFlying());
    EXPECT_FALSE(fish->active_EA());
    EXPECT_EQ(fish->getExtraAnimationDelay(), -1);
    EXPECT_NE(fish->getParticles(Tovik::PARTICLES_SWIM), nullptr);
}

TEST_F(TovikMovementTest, DestructionLetsGoOfEverythingItHeld) {
    eng::SpriteBatch* sheet = TextureSheet_tovik::I()->getSheet();
    // Includes the fish's root but is taken before the shield is made. The count must end one
    // lower, so neither the root nor anything of the shield may stay on the sheet.
    const size_t before = sheet->getChildren().size();
    overlays()->request_create(TovikOverlayBase::SHIELD, fish->getOverlayAnchor());
    delete fish;
    fish = nullptr;
    EXPECT_EQ(sheet->getChildren().size(), before - 1);
    EXPECT_EQ(SphereCollisionController::I()->getSingleCollisionSphere(), nullptr);
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 0);
    EXPECT_FALSE(Accelerometer::I()->isAccelerometerEnabled());
    // The slow-device event no longer reaches it.
    SlowDevicePerformanceCtrl::I()->performanceEvent(true);
}

// A second fish, as after a run's reset, while the first one's jump end is still pending.
TEST_F(TovikMovementTest, AFishDeletedMidJumpIsNeverCalledBack) {
    // With 0 the fish goes before the first frame of its jump, with 5 in the middle of it.
    for (int before : {0, 5}) {
        fish->request_jump();
        step(before);
        eng::Sprite* body = fish->getBody();
        // Held by the test, so that the sprite outlives the fish and can be asked whether actions
        // are left on it.
        body->retain();
        delete fish;
        EXPECT_EQ(body->actionCount(), 0u) << before;
        body->release();
        fish = new Tovik();
        // A jump lasts 72 frames, so within 100 a callback left over from the old fish would have
        // come, and could have disturbed the new one.
        step(100);
        EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM) << before;
    }
}

// Nothing shows it then, and its animations wait for a scene, but nothing breaks.
TEST_F(TovikMovementTest, WithoutItsSheetTheFishWarns) {
    delete fish;
    fish = nullptr;
    delete TextureSheet_tovik::existing();
    // Set up before the fish is built, because the warning comes from the constructor.
    LogCapture log;
    fish = new Tovik();
    EXPECT_TRUE(log.contains("Tovik::Tovikthe character sheet is not loaded"));
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM);
    fish->request_jump();
    fish->ntf_combo_row();
    step(30);
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_JUMP);
    EXPECT_EQ(overlays()->getNumberOfOverlays(), 0);
}

struct MoveCase {
    const char* name;
    std::string first; // "jump", "dive", "left", "right" or "" to stay swimming
    int frames;        // updates after the first request
    // Applies to the second request only. The fixture has switched the abilities on beforehand, so
    // a first sidestep works in any row.
    bool ability;
    std::string second;
    Tovik::MOVE_STATE state;
    A animation;
};

class TovikMoveTable : public TovikMovementTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    void request(const std::string& r) {
        // An empty request matches none of these and leaves the fish swimming.
        if (r == "jump") fish->request_jump();
        else if (r == "dive") fish->request_dive();
        else if (r == "left") fish->request_sidestep_left();
        else if (r == "right") fish->request_sidestep_right();
    }
};

TEST_P(TovikMoveTable, SecondRequestGivesStateAndAnimation) {
    const MoveCase& c = GetParam();
    request(c.first);
    step(c.frames);
    // Changed between the two requests, which shows that the ability is looked up when the second
    // swipe comes and not when the jump or dive began.
    setAbilities(c.ability ? 1 : 0);
    request(c.second);
    EXPECT_EQ(fish->getMoveState(), c.state);
    EXPECT_EQ(fish->getCurrentAnimation(), c.animation);
}

const A kJump = ANIMATIONS::ANI_TOVIK_JUMP, kDive = ANIMATIONS::ANI_TOVIK_DIVE;
// The second swipe counts within a window: frames 11 to 69 of a jump and 11 to 49 of a dive. One
// frame outside it, the first animation simply goes on. At frame 73 the jump, and at 53 the dive,
// is already in its end state, where the same swipe starts a new move. A sidestep gives way to a
// jump or a dive but not to another sidestep.
INSTANTIATE_TEST_SUITE_P(
    Moves, TovikMoveTable,
    ::testing::Values(
        MoveCase{"DiveWhileJumping", "jump", 5, true, "dive", Tovik::MS_JUMP, kJump},
        MoveCase{"JumpWhileDiving", "dive", 5, true, "jump", Tovik::MS_DIVE, kDive},
        MoveCase{"DoubleJumpAt10", "jump", 10, true, "jump", Tovik::MS_JUMP, kJump},
        MoveCase{"DoubleJumpAt11", "jump", 11, true, "jump", Tovik::MS_JUMP, ANIMATIONS::ANI_TOVIK_DOUBLE_JUMP},
        MoveCase{"DoubleJumpAt69", "jump", 69, true, "jump", Tovik::MS_JUMP, ANIMATIONS::ANI_TOVIK_DOUBLE_JUMP},
        MoveCase{"DoubleJumpAt70", "jump", 70, true, "jump", Tovik::MS_JUMP, kJump},
        MoveCase{"DoubleJumpWithoutAbility", "jump", 30, false, "jump", Tovik::MS_JUMP, kJump},
        MoveCase{"DoubleDiveAt10", "dive", 10, true, "dive", Tovik::MS_DIVE, kDive},
        MoveCase{"DoubleDiveAt11", "dive", 11, true, "dive", Tovik::MS_DIVE, ANIMATIONS::ANI_TOVIK_DOUBLE_DIVE},
        MoveCase{"DoubleDiveAt49", "dive", 49, true, "dive", Tovik::MS_DIVE, ANIMATIONS::ANI_TOVIK_DOUBLE_DIVE},
        MoveCase{"DoubleDiveAt50", "dive", 50, true, "dive", Tovik::MS_DIVE, kDive},
        MoveCase{"DoubleDiveWithoutAbility", "dive", 30, false, "dive", Tovik::MS_DIVE, kDive},
        MoveCase{"SidestepWithoutAbility", "", 0, false, "left", Tovik::MS_SWIM, ANIMATIONS::ANI_TOVIK_SWIM},
        MoveCase{"SidestepLeft", "", 0, true, "left", Tovik::MS_SIDESTEP_LEFT, ANIMATIONS::ANI_TOVIK_SIDESTEP_LEFT},
        MoveCase{"SidestepRight", "", 0, true, "right", Tovik::MS_SIDESTEP_RIGHT,
                 ANIMATIONS::ANI_TOVIK_SIDESTEP_RIGHT},
        MoveCase{"SidestepDuringAJump", "jump", 5, true, "right", Tovik::MS_JUMP, kJump},
        MoveCase{"SidestepDuringASidestep", "left", 2, true, "right", Tovik::MS_SIDESTEP_LEFT,
                 ANIMATIONS::ANI_TOVIK_SIDESTEP_LEFT},
        MoveCase{"JumpCutsASidestepShort", "left", 2, true, "jump", Tovik::MS_JUMP, kJump},
        MoveCase{"DiveCutsASidestepShort", "right", 3, true, "dive", Tovik::MS_DIVE, kDive},
        MoveCase{"JumpFromTheLanding", "jump", 73, true, "jump", Tovik::MS_JUMP, kJump},
        MoveCase{"DiveFromSurfacing", "dive", 53, true, "dive", Tovik::MS_DIVE, kDive}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(TovikMovementTest, JumpAndDiveEndByTheirAnimationsThroughTheirEndStates) {
    struct Case {
        void (Tovik::*request)();
        Tovik::MOVE_STATE state, endState;
        int frames, endFrames;
        Sphere::WATER_TYPE layer;
        Z_LEVELS::LEVEL z;
    };
    // A whole jump takes 72 + 20 = 92 frames back to swimming, a whole dive 52 + 18 = 70.
    for (const Case& c :
         {Case{&Tovik::request_jump, Tovik::MS_JUMP, Tovik::MS_JUMP_END, 72, 20, Sphere::WT_ABOVE, Z_LEVELS::Z_JUMP},
          Case{&Tovik::request_dive, Tovik::MS_DIVE, Tovik::MS_DIVE_END, 52, 18, Sphere::WT_UNDER, Z_LEVELS::Z_DIVE}}) {
        EntityController* splashes = EntityController::I();
        const int entities = splashes->getNumberOfEntities();
        std::invoke(c.request, fish);
        EXPECT_EQ(splashes->getNumberOfEntities(), entities + 1); // the splash
        // The circle changes layer with the request itself, before any update, and the sheet's
        // draw order changes along with it.
        EXPECT_EQ(fish->getSphere()->getWaterType(), c.layer);
        EXPECT_EQ(TextureSheet_tovik::I()->getSheet()->getZOrder(), c.z);
        EXPECT_EQ(fish->getParticles(Tovik::PARTICLES_SWIM), nullptr);
        EXPECT_EQ(framesUntilStateLeaves(c.state), c.frames) << c.state;
        EXPECT_EQ(fish->getMoveState(), c.endState);
        // The return to the surface happens at the start of the end state. During the 20 or 18
        // frames that follow, the fish is still landing or surfacing but already collides as a
        // swimmer.
        EXPECT_EQ(fish->getSphere()->getWaterType(), Sphere::WT_SURFACE);
        EXPECT_EQ(TextureSheet_tovik::I()->getSheet()->getZOrder(), Z_LEVELS::Z_SWIM);
        EXPECT_EQ(framesUntilStateLeaves(c.endState), c.endFrames) << c.endState;
        EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM);
        EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_SWIM);
        EXPECT_NE(fish->getParticles(Tovik::PARTICLES_SWIM), nullptr);
    }
}

TEST_F(TovikMovementTest, ADoubleJumpLastsAsLongAsItsOwnAnimation) {
    fish->request_jump();
    step(20);
    fish->request_jump();
    // Counted from the second swipe: the double jump replaces what was left of the first one, so
    // this jump lasts 20 + 70 = 90 frames instead of 72.
    EXPECT_EQ(framesUntilStateLeaves(Tovik::MS_JUMP), 70);
    fish->request_jump(); // a third swipe in the landing starts a new jump
    EXPECT_EQ(fish->getCurrentAnimation(), kJump);
    // Well inside the window from 11 to 69. The new jump has its own double jump, although the one
    // before had used one.
    step(30);
    fish->request_jump();
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_DOUBLE_JUMP);
    step(1);
    fish->request_jump(); // only one double jump per jump
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_DOUBLE_JUMP);
}

TEST_F(TovikMovementTest, ASidestepEndsOnItsSixthUpdateAndSwimsAtItsEndAnimationsEnd) {
    struct Case {
        void (Tovik::*request)();
        A end;
    };
    for (const Case& c : {Case{&Tovik::request_sidestep_left, ANIMATIONS::ANI_TOVIK_SIDESTEP_LEFT_END},
                          Case{&Tovik::request_sidestep_right, ANIMATIONS::ANI_TOVIK_SIDESTEP_RIGHT_END}}) {
        std::invoke(c.request, fish);
        EXPECT_TRUE(fish->sidestepActive());
        // Five updates leave the sidestep active and the sixth ends it; the split catches an error
        // of one in either direction.
        step(5);
        EXPECT_TRUE(fish->sidestepActive());
        step(1);
        EXPECT_EQ(fish->getMoveState(), Tovik::MS_SIDESTEP_END);
        EXPECT_EQ(fish->getCurrentAnimation(), c.end);
        // Started in the sixth update, the end animation plays its first frame in that same frame.
        EXPECT_EQ(framesUntilStateLeaves(Tovik::MS_SIDESTEP_END), 11);
        EXPECT_EQ(fish->getMoveState(), Tovik::MS_SWIM);
    }
}

TEST_F(TovikMovementTest, ABankContactEndsASidestepAtOnceAndLooksAtTheBank) {
    fish->request_sidestep_right();
    step(2);
    // Comes after two updates, so the sidestep ends four updates early, and at the contact rather
    // than in the next update.
    fish->ntf_tovik_slide_banks();
    EXPECT_EQ(fish->getMoveState(), Tovik::MS_SIDESTEP_END);
    EXPECT_EQ(fish->getCurrentAnimation(), ANIMATIONS::ANI_TOVIK_SIDESTEP_RIGHT_END);
    EXPECT_FALSE(fish->active_EA()); // the look needs the surface swim
    // One more than the 11 frames of the sidestep test above: here the end animation starts
    // between two steps, so none of it has been played yet.
    step(12);
    ASSERT_EQ(fish->getMoveState(), Tovik::MS_SWIM);
    fish->ntf_tovik_slide_banks();
    EXPECT_EQ(fish->getExtraAnimation(), Tovik::EA_EYES_SLIDE_BANKS);
    fish->ntf_tovik_slide_banks_end();
    EXPECT_FALSE(fish->active_EA());
}

TEST_F(TovikMovementTest, AbilitiesComeFromTheAdventBoostersWhileTheAdventRuns) {
    // The upgrades are on, so the three refusals below can come only from the running advent.
    setAbilities(1);
    XmasController::I()->setActive(true);
    // No advent booster is applied in this build.
    EXPECT_FALSE(fish->ability_enabled_double_jump());
    EXPECT_FALSE(fish->ability_enabled_double_dive());
    EXPECT_FALSE(fish->ability_enabled_sidestep());
    XmasController::I()->setActive(false);
    const ShopDef::SHOP_ITEM_TYPE items[] = {ShopDef::ABILITY_DOUBLE_JUMP, ShopDef::ABILITY_DOUBLE_DIVE,
                                             ShopDef::ABILITY_SIDESTEP};
    bool (Tovik::*const tests[])() const = {&Tovik::ability_enabled_double_jump,
                                            &Tovik::ability_enabled_double_dive, &Tovik::ability_enabled_sidestep};
    for (int i = 0; i < 3; ++i) {
        setAbilities(0);
        EXPECT_FALSE(std::invoke(tests[i], fish)) << i;
        // Step 2 enables an ability just as step 1 does. With one item raised, only the test at
        // the same index may answer true, which would reveal a check that reads another item's
        // step.
        PowerupController::I()->setPowerupUpgradedStep(items[i], 2);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(std::invoke(tests[k], fish), k == i) << i << k;
    }
}

TEST_F(TovikMovementTest, TheFishEasesTowardsTheSteeringNodeByTheSpeedForce) {
    const eng::Point start = fish->getPos();
    FishInteractive::I()->setPos(start + eng::Point(100, 200));
    // Keeps the node where it was put, so the distance to cover stays (100, 200).
    FishInteractive::I()->disable_move();
    const float k = 0.1f * SpeedController::I()->getCurrentSpeedForce();
    fish->update();
    // One update covers the fraction k of the distance on each axis: a speed force of 1 gives k =
    // 0.1, a move of 10 and 20.
    EXPECT_NEAR(fish->getPos().x, start.x + 100 * k, 1e-3f);
    EXPECT_NEAR(fish->getPos().y, start.y + 200 * k, 1e-3f);
}

// Slowed below standstill the speed force turns negative: the fish stays put rather than backing away
// from the node a little more every frame, till its position is no number.
TEST_F(TovikMovementTest, ARiverSlowedBelowStandstillLeavesTheFishWhereItIs) {
    const eng::Point start = fish->getPos();
    FishInteractive::I()->setPos(start + eng::Point(100, 200));
    FishInteractive::I()->disable_move();
    SpeedController::I()->addExtraSpeed(-0.02f);
    // Makes sure that the slowdown really crosses zero, since otherwise the fish would just ease
    // forwards.
    ASSERT_LT(SpeedController::I()->getCurrentSpeedForce(), 0.f);
    // Many updates, because the error would feed itself: with k = -0.01 each one would stretch the
    // distance by a factor of 1.01, which after 3000 is about 9 million million.
    for (int i = 0; i < 3000; ++i) fish->update();
    // Compared exactly, without a tolerance: the position may not change at all.
    EXPECT_EQ(fish->getPos(), start);
}

} // namespace
