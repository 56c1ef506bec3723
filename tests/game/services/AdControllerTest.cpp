/*
 * Runs the ad scheduler without a real network and checks which service it asks, when it tries
 * again and when it stays silent. Each test starts from a fixed priority table, triggers a moment
 * such as a completed level, and then advances the scheduler with update. Results are read mainly
 * from the captured log, because without a Java VM no ad ever becomes ready. Notices about shown
 * or failed ads pass through GlobalEventController and arrive only when its own update runs. Time
 * in seconds comes from a replaced wall clock, while retries and the launch countdown count
 * updates.
 */
#include "game/services/AdController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GlobalEventController.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/AdsSdkImplInterface.h"
#include "game/services/ChartboostControllerAndroid.h"
#include "runtime/system/WallClock.h"
#include "tests/support/LogCapture.h"

// What the scheduler did, read from its "ADS CPP : " lines and the warnings. This program has no
// Java VM, so the wired network never has an ad cached.
namespace {

using Lines = std::vector<std::string>;

// One priority entry: within a campaign the service with the higher number is asked first.
struct Row {
    AD_CAMPAIGN::type campaign;
    AD_SERVICE::type service;
    int priority;
};

// The built-in table, in the order the settings install it.
const Row kDefaultTable[] = {
    {AD_CAMPAIGN::LAUNCH, AD_SERVICE::CHARTBOOST, 2}, {AD_CAMPAIGN::LAUNCH, AD_SERVICE::ADDAPPTR, 1},
    {AD_CAMPAIGN::GAMEOVER, AD_SERVICE::ADDAPPTR, 2}, {AD_CAMPAIGN::GAMEOVER, AD_SERVICE::CHARTBOOST, 1},
    {AD_CAMPAIGN::VIDEO, AD_SERVICE::ADCOLONY, 3},    {AD_CAMPAIGN::VIDEO, AD_SERVICE::VUNGLE, 2},
    {AD_CAMPAIGN::VIDEO, AD_SERVICE::APPLIFIER, 1},
};

class AdControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the log lines of the setup out of the captures the tests make. The priority dumps
        // go to standard output instead, so that is captured separately and thrown away.
        const LogCapture quiet;
        testing::internal::CaptureStdout();
        ads = AdController::I();
        // Empties the lists first, so that the table below is all the scheduler knows.
        ads->ntf_server_info____new_priorities_fetched();
        for (const Row& row : kDefaultTable) ads->ntf_server_info____setPriority(row.campaign, row.service, row.priority);
        testing::internal::GetCapturedStdout();
        // The clock reads now on every call, so a test moves time by assigning to it. The function
        // holds the fixture's address, which is why TearDown removes it before the fixture is
        // gone.
        sys::WallClock::override([this] { return now; });
    }
    void TearDown() override {
        sys::WallClock::override(nullptr);
        const LogCapture quiet;
        // Deleting the shared objects makes the next test build new ones, with no request,
        // cooldown or last ad time left over.
        delete AdController::existing();
        delete AdsSdkImplInterface::existing();
        delete ChartboostControllerAndroid::existing();
        delete GlobalEventController::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
    }

    // The ads lines without their prefix.
    static Lines adsLines(const LogCapture& log) {
        static const std::string head = "ADS CPP : ";
        Lines lines;
        for (const std::string& text : log.texts())
            if (text.rfind(head, 0) == 0) lines.push_back(text.substr(head.size()));
        return lines;
    }
    static int count(const LogCapture& log, const std::string& text) {
        int n = 0;
        // Compares whole lines: a count of "isReadyToShow" does not include those that end in
        // "Chartboost".
        for (const std::string& line : adsLines(log)) n += line == text;
        return n;
    }
    void updates(int n) {
        for (int i = 0; i < n; ++i) ads->update();
    }
    // Java reports a shown ad; the scheduler takes the time on the next frame.
    void adBeganAt(int64_t seconds) {
        now = seconds;
        ChartboostControllerAndroid::I()->ntf_showSuccess_gameOverAd();
        GlobalEventController::I()->update();
    }

    AdController* ads = nullptr;
    int64_t now = 0;
};

// One full round of a game over request: the first line belongs to ADDAPPTR, the other two to
// CHARTBOOST, which logs a second one of its own.
const Lines kGameoverTry = {"AdsSdkImplInterface::isReadyToShow", "AdsSdkImplInterface::isReadyToShow",
                            "AdsSdkImplInterface::isReadyToShow Chartboost"};

TEST_F(AdControllerTest, GameOverAsksTheHigherServiceFirstAndRetriesOnThe301stUpdate) {
    LogCapture log;
    ads->ntf_okayToShowAds(true);
    log.clear();
    ads->ntf_level_complete();
    Lines expected = {"AdController::ntf_level_complete", "AdController::show_ads"};
    expected.insert(expected.end(), kGameoverTry.begin(), kGameoverTry.end());
    EXPECT_EQ(adsLines(log), expected);
    EXPECT_TRUE(log.contains("No Java VM present: chartboost_is_ad_cached is skipped"));
    ASSERT_NE(ads->getCurrentRequest(), nullptr);
    EXPECT_EQ(ads->getCurrentRequest()->getServices(), (std::vector<AD_SERVICE::type>{AD_SERVICE::ADDAPPTR, AD_SERVICE::CHARTBOOST}));
    // The round ended without a ready ad, so the service asked last stays the current one.
    EXPECT_EQ(ads->getCurrentRequest()->getCurrentService(), AD_SERVICE::CHARTBOOST);

    // Each round needs 300 silent updates before the next one asks again. The second pass shows
    // that the count starts anew after a retry.
    for (int round = 0; round < 2; ++round) {
        log.clear();
        updates(300);
        EXPECT_TRUE(adsLines(log).empty()) << round;
        ads->update();
        EXPECT_EQ(adsLines(log), kGameoverTry) << round;
    }

    // A run starts: the request goes, and with it every retry.
    ads->ntf_okayToShowAds(false);
    EXPECT_EQ(ads->getCurrentRequest(), nullptr);
    log.clear();
    updates(700);
    // Checks the whole log and not only the ads lines, so warnings would be noticed too. 700
    // updates would have covered two retries.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdControllerTest, AFailureNoticeStartsTheNextTryOneServiceFurther) {
    LogCapture log;
    ads->ntf_okayToShowAds(true);
    ads->show_ads(AD_CAMPAIGN::GAMEOVER);
    GlobalEventController::I()->ntf_adService_failed_to_show();
    // Delivers the notice. It has to run before the log is cleared and the updates are counted.
    GlobalEventController::I()->update();
    log.clear();
    updates(301);
    // The round now begins with CHARTBOOST, its two lines first, and ends with ADDAPPTR: the same
    // services, moved on by one.
    EXPECT_EQ(adsLines(log), (Lines{"AdsSdkImplInterface::isReadyToShow", "AdsSdkImplInterface::isReadyToShow Chartboost",
                                    "AdsSdkImplInterface::isReadyToShow"}));

    // A request without services has nothing to rotate through, even when a failure arms a retry.
    ads->show_ads(AD_CAMPAIGN::ANY);
    EXPECT_TRUE(log.contains("AdServicePriorityCtrl::getPriorityListno priorities exist!"));
    EXPECT_TRUE(log.contains("ShowAdRequest::showno services"));
    GlobalEventController::I()->ntf_adService_failed_to_show();
    GlobalEventController::I()->update();
    log.clear();
    // One more than the 301 updates after which a retry would come.
    updates(302);
    EXPECT_TRUE(adsLines(log).empty());
}

TEST_F(AdControllerTest, EqualPrioritiesKeepTheirOrderAndAChangeSortsAtOnce) {
    using P = AdController::Priority;
    const LogCapture quiet;
    testing::internal::CaptureStdout();
    // ANY starts out empty, so the list holds just these three, in the order they were added.
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::ANY, AD_SERVICE::VUNGLE, 1);
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::ANY, AD_SERVICE::APPLIFIER, 1);
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::ANY, AD_SERVICE::ADCOLONY, 1);
    EXPECT_EQ(ads->getPriorityList(AD_CAMPAIGN::ANY),
              (std::vector<P>{{AD_SERVICE::VUNGLE, 1}, {AD_SERVICE::APPLIFIER, 1}, {AD_SERVICE::ADCOLONY, 1}}));
    // A known service gets its new number in place, without a second entry. ADCOLONY rises to the
    // front with 2, VUNGLE drops to the end with 0, and APPLIFIER stays between them with 1.
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::ANY, AD_SERVICE::ADCOLONY, 2);
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::ANY, AD_SERVICE::VUNGLE, 0);
    EXPECT_EQ(ads->getPriorityList(AD_CAMPAIGN::ANY),
              (std::vector<P>{{AD_SERVICE::ADCOLONY, 2}, {AD_SERVICE::APPLIFIER, 1}, {AD_SERVICE::VUNGLE, 0}}));
    ads->ntf_server_info____new_priorities_fetched();
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::GAMEOVER, AD_SERVICE::ADDAPPTR, 2);
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(dump.find(" ----------------- Reset Priorities-------------------- \n"), std::string::npos);
    // Several dumps have been printed by now, and rfind picks the last. The match starts at the
    // newline before the heading, hence the + 1.
    EXPECT_EQ(dump.substr(dump.rfind("\nPriority lists:") + 1),
              "Priority lists:\nCAMPAING: GAMEOVER\nADDAPPTR with priority: 2\n\n\n");
}

TEST_F(AdControllerTest, ANegativePriorityIsOutOfShowRequestsButNotOfTheVideoQuestions) {
    const LogCapture quiet;
    testing::internal::CaptureStdout();
    // Replaces the 2 of the table. ADDAPPTR is thereby left out of the request, and CHARTBOOST
    // with 1 is the only service remaining.
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::GAMEOVER, AD_SERVICE::ADDAPPTR, -1);
    // CHARTBOOST is not in the default video list. Its two log lines make it visible whether an
    // entry of -5 is still asked.
    ads->ntf_server_info____setPriority(AD_CAMPAIGN::VIDEO, AD_SERVICE::CHARTBOOST, -5);
    testing::internal::GetCapturedStdout();
    ads->ntf_okayToShowAds(true);
    ads->show_ads(AD_CAMPAIGN::GAMEOVER);
    ASSERT_NE(ads->getCurrentRequest(), nullptr);
    EXPECT_EQ(ads->getCurrentRequest()->getServices(), std::vector<AD_SERVICE::type>{AD_SERVICE::CHARTBOOST});

    const LogCapture log;
    EXPECT_FALSE(ads->is_video_ready());
    EXPECT_EQ(count(log, "AdsSdkImplInterface::isReadyToShow Chartboost"), 1);
    ads->show_video();
    // The count is a running total: one question from is_video_ready, one more from show_video.
    // Neither finds an ad, so no show is requested.
    EXPECT_EQ(count(log, "AdsSdkImplInterface::isReadyToShow Chartboost"), 2);
    EXPECT_EQ(count(log, "AdsSdkImplInterface::request_show"), 0);
}

TEST_F(AdControllerTest, TheDefaultVideoListHasNoWiredServiceAndWarnsForTheTwoUnknownOnes) {
    const LogCapture log;
    EXPECT_FALSE(ads->is_video_ready());
    int warnings = 0;
    for (const std::string& text : log.texts())
        warnings += text == "AdsSdkImplInterface::isReadyToShowtype was not recognized";
    // The list has three services. Two are unknown to the SDK layer and warn; the third is known
    // but has nothing ready.
    EXPECT_EQ(warnings, 2);
    // With the lists emptied the answer is still false, but now because there is nothing to ask,
    // which has its own warning.
    ads->ntf_server_info____new_priorities_fetched();
    EXPECT_FALSE(ads->is_video_ready());
    EXPECT_TRUE(log.contains("AdServicePriorityCtrl::getPriorityListno priorities exist!"));
}

TEST_F(AdControllerTest, AGameOverAdWaitsMoreThanTheNoAdsPeriodAfterTheLastOneBegan) {
    LogCapture log;
    ads->ntf_okayToShowAds(true);
    // -1 stands for no ad so far, and in that state the waiting period does not apply.
    EXPECT_EQ(ads->getLastGameoverAd(), -1);
    ads->ntf_level_complete();
    EXPECT_EQ(count(log, "AdController::show_ads"), 1) << "no ad has begun yet";
    adBeganAt(1000);
    EXPECT_EQ(ads->getLastGameoverAd(), 1000);
    struct Case {
        int64_t at;
        bool requests;
    };
    // The ad began at 1000 and the wait has to be longer than 300 seconds: 1299 and 1300 give 299
    // and 300 and are refused, 1301 gives 301 and passes.
    for (const Case& c : {Case{1299, false}, Case{1300, false}, Case{1301, true}}) {
        log.clear();
        now = c.at;
        ads->ntf_level_complete();
        EXPECT_EQ(count(log, "AdController::show_ads"), c.requests ? 1 : 0) << c.at;
        // The moment is logged in every case, so a missing request comes from the waiting period
        // and not from a lost notice.
        EXPECT_EQ(count(log, "AdController::ntf_level_complete"), 1) << c.at;
    }
}

TEST_F(AdControllerTest, TheSkipFlagSwallowsTheNextGameOverMomentOnly) {
    LogCapture log;
    ads->ntf_okayToShowAds(true);
    ads->setGoingToIngameMenuFromStartMenu();
    log.clear();
    ads->ntf_level_complete();
    // Not even the line of ntf_level_complete appears: the flag is looked at before anything is
    // logged. The call also uses it up, so the next one goes through.
    EXPECT_TRUE(adsLines(log).empty());
    ads->ntf_level_complete();
    EXPECT_EQ(count(log, "AdController::show_ads"), 1);
}

TEST_F(AdControllerTest, NoRequestIsMadeWhileAdsAreNotAllowed) {
    LogCapture log;
    ads->ntf_level_complete();
    ads->show_ads(AD_CAMPAIGN::GAMEOVER);
    // One show_ads line comes from the completed level and one from the direct call. The line is
    // written before the permission is checked, so it alone does not mean that a request exists;
    // the null check shows that.
    EXPECT_EQ(adsLines(log), (Lines{"AdController::ntf_level_complete", "AdController::show_ads", "AdController::show_ads"}));
    EXPECT_EQ(ads->getCurrentRequest(), nullptr);
}

TEST_F(AdControllerTest, TheLaunchAdArmsOnceACooldownAndNeverRunsWithoutGameServices) {
    LogCapture log;
    ads->ntf_okayToShowAds(true);
    ads->ntf_game_opens();
    EXPECT_EQ(ads->getLaunchCountdown(), 20);
    EXPECT_EQ(ads->getLaunchCooldown(), 600);
    updates(599);
    ads->ntf_game_opens();
    // 600 - 599 = 1. Had the second call armed again, this would read 600. One more update brings
    // it to 0, and then arming works.
    EXPECT_EQ(ads->getLaunchCooldown(), 1) << "armed only once within 600 updates";
    ads->update();
    ads->ntf_game_opens();
    EXPECT_EQ(ads->getLaunchCooldown(), 600) << "armed again once the cooldown ran out";
    EXPECT_EQ(ads->getLaunchCountdown(), 20) << "the countdown waits for the game services";
    // The stronger proof that the countdown stood still: 600 updates have passed, far more than
    // the 20 it would have needed to ask for an ad.
    EXPECT_EQ(count(log, "AdController::show_ads"), 0);
}

// The names come from static functions, so no fixture and no scheduler object is needed.
TEST(AdNamesTest, CampaignsAndServicesHaveTheirNames) {
    EXPECT_EQ(AdController::get_ad_campaign_name(AD_CAMPAIGN::LAUNCH), "LAUNCH");
    EXPECT_EQ(AdController::get_ad_campaign_name(AD_CAMPAIGN::GAMEOVER), "GAMEOVER");
    EXPECT_EQ(AdController::get_ad_campaign_name(AD_CAMPAIGN::VIDEO), "VIDEO");
    EXPECT_EQ(AdController::get_ad_campaign_name(AD_CAMPAIGN::ANY), "ANY");
    // A value outside the named campaigns gets a fallback text, not an empty name.
    // AD_SERVICE::NONE is treated the same way among the services.
    EXPECT_EQ(AdController::get_ad_campaign_name(static_cast<AD_CAMPAIGN::type>(3)), "CAMPAIGN WAS NOT RECOGNIZED");
    EXPECT_EQ(AdController::get_ad_service_name(AD_SERVICE::CHARTBOOST), "CHARTBOOST");
    EXPECT_EQ(AdController::get_ad_service_name(AD_SERVICE::APPLIFIER), "APPLIFIER");
    EXPECT_EQ(AdController::get_ad_service_name(AD_SERVICE::ADDAPPTR), "ADDAPPTR");
    EXPECT_EQ(AdController::get_ad_service_name(AD_SERVICE::VUNGLE), "VUNGLE");
    EXPECT_EQ(AdController::get_ad_service_name(AD_SERVICE::ADCOLONY), "ADCOLONY");
    EXPECT_EQ(AdController::get_ad_service_name(AD_SERVICE::NONE), "SERVICE WAS NOT RECOGNIZED");
}

} // namespace
