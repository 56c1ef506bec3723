/*
 * Pins down how the run's speed is put together: a base that depends on the character and rises
 * with the miles, a boost that multiplies that base, and extra speed added on top. Each test
 * starts with a fresh store and new controllers, and the boosted speeds are read through
 * frameSpeed, which steps the boosts first.
 */
#include "game/run/SpeedController.h"

#include "tests/game/run/SpeedFixture.h"

namespace {

class SpeedControllerTest : public SpeedFixture {};

TEST_F(SpeedControllerTest, ARunStartsAtTheBaseSpeedWithForceOne) {
    SpeedController* speed = SpeedController::I();
    EXPECT_FLOAT_EQ(speed->getSpeed(), 0.0095f);
    EXPECT_FLOAT_EQ(speed->getCurrentSpeedForce(), 1.f);
}

TEST_F(SpeedControllerTest, BaseSpeedRisesEveryTenNotificationsByCharacter) {
    struct Case {
        TOVIKTYPE::TYPE character;
        int notifications;
        float speed;
    };
    // Each full ten notifications add one step: 0.00012 for TOVIK, so 25 give two steps, 0.0095 +
    // 0.00024 = 0.00974. DAROR has both base and step 1.2 times as large.
    const Case cases[] = {
        {TOVIKTYPE::TOVIK, 0, 0.0095f},    {TOVIKTYPE::TOVIK, 9, 0.0095f},    {TOVIKTYPE::TOVIK, 10, 0.00962f},
        {TOVIKTYPE::TOVIK, 25, 0.00974f},  {TOVIKTYPE::TOVIK, 1000, 0.0215f}, {TOVIKTYPE::DAROR, 0, 0.0114f},
        {TOVIKTYPE::DAROR, 10, 0.011544f}, {TOVIKTYPE::DAROR, 19, 0.011544f}, {TOVIKTYPE::DAROR, 20, 0.011688f},
    };
    for (const Case& c : cases) {
        // The character is changed before the reset, so the reset takes its base speed from the
        // new one.
        setCharacter(c.character);
        SpeedController* speed = SpeedController::I();
        speed->reset();
        for (int i = 0; i < c.notifications; ++i) speed->ntf_movedOneMoreMile();
        EXPECT_NEAR(speed->getSpeed(), c.speed, 1e-7) << c.character << " after " << c.notifications;
    }
}

TEST_F(SpeedControllerTest, ForceIsRelativeToTheSpeedOfTheLastReset) {
    SpeedController* speed = SpeedController::I();
    for (int i = 0; i < 10; ++i) speed->ntf_movedOneMoreMile();
    EXPECT_FLOAT_EQ(speed->getCurrentSpeedForce(), 0.00962f / 0.0095f);
    speed->addExtraSpeed(0.0095f);
    EXPECT_FLOAT_EQ(speed->getCurrentSpeedForce(), (0.00962f + 0.0095f) / 0.0095f);

    speed->reset();
    EXPECT_FLOAT_EQ(speed->getSpeed(), 0.0095f);
    EXPECT_FLOAT_EQ(speed->getCurrentSpeedForce(), 1.f);
}

TEST_F(SpeedControllerTest, ExtraSpeedComesAndGoesUnboosted) {
    SpeedController* speed = SpeedController::I();
    speed->addExtraSpeed(0.005f); // a speed trigger of the river
    const float before = speed->getSpeed();

    speed->addExtraSpeed(0.03f); // a rocket starts
    EXPECT_NEAR(speed->getSpeed(), before + 0.03f, 1e-7);
    BoostController::I()->request_createBoost(Boost::BOOST_TIMED);
    // Only the base is boosted: 0.0133 + 0.005 + 0.03 = 0.0483. Boosting the whole sum would give
    // 0.0623.
    EXPECT_NEAR(frameSpeed(), 0.0095f * 1.4f + 0.005f + 0.03f, 1e-7);
    speed->addExtraSpeed(-0.03f); // and ends
    EXPECT_NEAR(speed->getSpeed(), 0.0095f * 1.4f + 0.005f, 1e-7);

    BoostController::I()->reset();
    BoostController::I()->update();
    EXPECT_NEAR(speed->getSpeed(), before, 1e-7);
}

TEST_F(SpeedControllerTest, ABoostedRunSumsOverFrames) {
    SpeedController::I();
    BoostController::I()->request_createBoost(Boost::BOOST_TIMED);
    double distance = 0.0;
    for (int frame = 0; frame < 200; ++frame) distance += frameSpeed();
    // The boost covers 121 of the 200 frames. One frame more or less would shift the sum by
    // 0.0038, far beyond the tolerance left for float rounding.
    EXPECT_NEAR(distance, 121 * 0.0095 * 1.4 + 79 * 0.0095, 1e-5);
}

} // namespace
