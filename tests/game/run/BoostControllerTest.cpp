/*
 * Checks how long timed boosts count and how they add up. A test requests boosts from the shared
 * controller, steps it with update, and reads the sum after each step. The tests count exact
 * updates, so a change in when a finished boost is removed shows up as a sum shifted by one entry.
 */
#include "game/run/BoostController.h"

#include <vector>

#include "tests/game/run/SpeedFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class BoostControllerTest : public SpeedFixture {
  protected:
    // Entry i is the sum after update i + 1 of this call, so sums[120] belongs to the 121st
    // update.
    std::vector<float> sumsOver(int frames) {
        std::vector<float> sums;
        for (int i = 0; i < frames; ++i) {
            BoostController::I()->update();
            sums.push_back(BoostController::I()->getBoost());
        }
        return sums;
    }
};

TEST_F(BoostControllerTest, ABoostCountsFor121Updates) {
    EXPECT_EQ(BoostController::I()->getBoost(), 0.f);
    BoostController::I()->request_createBoost(Boost::BOOST_TIMED);
    const std::vector<float> sums = sumsOver(123);
    for (int i = 0; i < 121; ++i) EXPECT_FLOAT_EQ(sums[i], 1.4f) << i;
    EXPECT_EQ(sums[121], 0.f);
    EXPECT_EQ(sums[122], 0.f);
}

// Both boosts run out together, but update 122 removes just one, so the sum goes 2.8, 1.4, 0
// instead of dropping to 0 at once.
TEST_F(BoostControllerTest, BoostsAddUpAndFinishedOnesLeaveOnePerUpdate) {
    BoostController* boosts = BoostController::I();
    boosts->request_createBoost(Boost::BOOST_TIMED);
    boosts->request_createBoost(Boost::BOOST_TIMED);
    const std::vector<float> sums = sumsOver(123);
    for (int i = 0; i < 121; ++i) EXPECT_FLOAT_EQ(sums[i], 2.8f) << i;
    EXPECT_FLOAT_EQ(sums[121], 1.4f); // the second finished one is counted once more
    EXPECT_EQ(sums[122], 0.f);
}

TEST_F(BoostControllerTest, ALaterBoostRunsOnAfterAnEarlierOne) {
    BoostController* boosts = BoostController::I();
    boosts->request_createBoost(Boost::BOOST_TIMED);
    sumsOver(60);
    boosts->request_createBoost(Boost::BOOST_TIMED);
    const std::vector<float> sums = sumsOver(63);
    // The first boost has used 60 of its 121 updates and has 61 left: entries 0 to 60 hold both
    // boosts. From entry 61 the second one counts alone.
    for (int i = 0; i < 61; ++i) EXPECT_FLOAT_EQ(sums[i], 2.8f) << i;
    EXPECT_FLOAT_EQ(sums[61], 1.4f);
    EXPECT_FLOAT_EQ(sums[62], 1.4f);
}

// A new run's speed reference is taken right after the reset: no boost may linger in the sum.
TEST_F(BoostControllerTest, ResetDropsTheBoostsAndTheirSum) {
    BoostController* boosts = BoostController::I();
    boosts->request_createBoost(Boost::BOOST_TIMED);
    boosts->update();
    boosts->reset();
    // Read twice: before an update to see that the stored sum is cleared, and after one to see
    // that no boost is left to add to it.
    EXPECT_EQ(boosts->getBoost(), 0.f);
    boosts->update();
    EXPECT_EQ(boosts->getBoost(), 0.f);
}

// The permanent kinds go to the extra speed; taken as a Boost they would run 121 updates at 1.4.
TEST_F(BoostControllerTest, ThePermanentKindsAreRefusedWithAWarning) {
    for (Boost::BOOSTTYPE type : {Boost::BOOST_EXTRA_SPEED_UP, Boost::BOOST_EXTRA_SPEED_DOWN}) {
        // A new capture for each kind, so the warning of the first cannot pass for that of the
        // second.
        LogCapture log;
        BoostController::I()->request_createBoost(type);
        BoostController::I()->update();
        EXPECT_EQ(BoostController::I()->getBoost(), 0.f) << type;
        EXPECT_TRUE(log.contains("is not a timed boost")) << type;
    }
}

} // namespace
