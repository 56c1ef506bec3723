#include "game/services/AdController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GlobalEventController.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/ServerInfo.h"
#include "game/services/AdsSdkImplInterface.h"
#include "game/services/ChartboostControllerAndroid.h"
#include "game/services/FlurryController.h"
#include "game/platform/AndroidLocalization.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/support/LogCapture.h"

// The wired network asked through the real Java bridge, with the built-in priorities.
namespace {

using Lines = std::vector<std::string>;

class AdControllerJvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        activity.reset();
        JavaTestVM::takeOutput();
        const LogCapture quiet;
        // Keeps whatever is printed to standard output during creation out of the test output.
        testing::internal::CaptureStdout();
        ServerInfo::I();
        testing::internal::GetCapturedStdout();
        AdController::I()->ntf_okayToShowAds(true);
    }
    void TearDown() override {
        const LogCapture quiet;
        delete ServerInfo::existing();
        delete AdController::existing();
        delete AdsSdkImplInterface::existing();
        delete ChartboostControllerAndroid::existing();
        delete GlobalEventController::existing();
        delete FlurryController::existing();
        delete AndroidLocalization::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
    }

    StandInActivity activity;
};

TEST_F(AdControllerJvmTest, ACachedGameOverAdIsShownAndAnUncachedOneAskedAgainLater) {
    const LogCapture log;
    AdController* ads = AdController::I();
    ads->ntf_level_complete();
    EXPECT_EQ(activity.takeCalls(), Lines{"chartboost_is_ad_cached(1)"});
    // The retry delay is counted in updates: 300 pass without a question to Java, and the next
    // one, after the ad has become cached, asks again and shows it.
    for (int i = 0; i < 300; ++i) ads->update();
    EXPECT_TRUE(activity.takeCalls().empty());

    activity.setAdCached(1, true);
    ads->update();
    EXPECT_EQ(activity.takeCalls(), (Lines{"chartboost_is_ad_cached(1)", "chartboost_show_campaign(1)"}));
    // More than twice the delay above, so a retry still scheduled after the ad was shown would
    // have come up.
    for (int i = 0; i < 700; ++i) ads->update();
    EXPECT_TRUE(activity.takeCalls().empty()) << "a shown ad leaves no retry";

    // The launch list asks the network first, with its own campaign number.
    activity.setAdCached(0, true);
    // Campaign 0 is the launch ad and 1 the game-over ad on the Java side. The cache state is kept
    // per number, so each has to be set separately.
    ads->show_ads(AD_CAMPAIGN::LAUNCH);
    EXPECT_EQ(activity.takeCalls(), (Lines{"chartboost_is_ad_cached(0)", "chartboost_show_campaign(0)"}));
}

} // namespace
