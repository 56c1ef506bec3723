/*
 * Checks that going back to a save point resets the fish's position, the added speed and the boost
 * together, while the stored point itself stays.
 */
#include "game/level/SavePoint.h"

#include <gtest/gtest.h>

#include "game/run/FishInteractive.h"
#include "tests/game/run/SpeedFixture.h"

namespace {

class SavePointTest : public SpeedFixture {
protected:
    void TearDown() override {
        delete SavePoint::existing();
        delete FishInteractive::existing();
        SpeedFixture::TearDown();
    }
};

TEST_F(SavePointTest, MovingBackPutsTheFishOnThePointWithTheStartSpeedAndNoBoosts) {
    const float startSpeed = frameSpeed();
    SavePoint::I()->setPoint(eng::Point(100, 2000));
    // Both coordinates differ from the point, by 200 and 7000, so a move along one axis alone
    // would fail.
    FishInteractive::I()->setPos(eng::Point(300, 9000));
    SpeedController::I()->addExtraSpeed(5);
    BoostController::I()->request_createBoost(Boost::BOOST_TIMED);
    // Proves the speed really rose; otherwise the later comparison with startSpeed would pass even
    // if nothing were reset.
    ASSERT_GT(frameSpeed(), startSpeed);

    SavePoint::I()->moveBack();
    EXPECT_EQ(FishInteractive::I()->getPos(), eng::Point(100, 2000));
    EXPECT_EQ(SavePoint::I()->getPoint(), eng::Point(100, 2000));
    EXPECT_FLOAT_EQ(frameSpeed(), startSpeed);
    EXPECT_EQ(BoostController::I()->getBoost(), 0.f);
}

} // namespace
