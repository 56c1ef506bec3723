/*
 * Checks how AndroidUtility turns device notices, frame updates and game requests into log lines,
 * calls to Java and changes in the menu and ad singletons. The tests call the utility directly,
 * then split what one LogCapture holds by tag: the game's own lines on one side, the bridge's
 * "skipped" lines on the other. Notices mostly record a state and a later update() acts on it, so
 * the order of notices and updates is what many tests vary. The singletons outlive a single test,
 * so the fixture builds the utility anew and deletes everything afterwards. Within a test,
 * log.clear() marks off one phase from the next.
 */
#include "game/core/GlobalEventController.h"
#include "game/platform/AndroidUtility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/SceneController.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/MenuLogicController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/JavaBridge.h"
#include "game/services/AdController.h"
#include "runtime/android/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/CommonSingletons.h"
#include "tests/support/SceneProbe.h"

// This program runs without a Java VM: each call out shows as its "skipped" line, which names the
// Java method it would have reached.
namespace {

using Lines = std::vector<std::string>;

// The Java methods the captured lines would have called, in order.
Lines javaCalls(const LogCapture& log) {
    const std::string prefix = "No Java VM present: ";
    Lines calls;
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test. The name is what remains after dropping the prefix and a fixed tail of 11
    // characters, so a change to the wording of the bridge's line must be followed here.
    for (const LogCapture::Line& line : log.lines())
        if (line.tag == BridgeLogTag && line.text.rfind(prefix, 0) == 0)
            calls.push_back(line.text.substr(prefix.size(), line.text.size() - prefix.size() - 11));
    return calls;
}

// The lines the game wrote, without the bridge's own.
Lines gameLines(const LogCapture& log) {
    Lines lines;
    for (const LogCapture::Line& line : log.lines())
        if (line.tag == AndroidUtility::LogTag) lines.push_back(line.text);
    return lines;
}

// Counts whole-line matches, not substrings: each comparison adds 0 or 1. It suits checks where
// other lines may be present and only one message matters.
int count(const Lines& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines) n += line == text;
    return n;
}

// A notice block is four separate log lines: an empty one, the banner, the text and the closing
// rule. The empty first line is part of what is compared.
Lines infoBlock(const std::string& text) {
    return {"", "-------------------------INFO-------------------------", text,
            "---------------------------------------------------------"};
}

// Gives each test a new utility and removes the singletons that the test may have brought to life,
// so that no pause flag, countdown or menu carries over.
class AndroidUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This capture lives only until SetUp returns, so it takes in the lines written while the
        // two singletons are built and leaves none for the test's own log.
        const LogCapture quiet;
        AndroidCommunication::I();
        utility = AndroidUtility::I();
    }
    void TearDown() override {
        // Many tests never create some of these objects; deleting a null pointer does nothing, so
        // the list can stay the same for all of them. The menu logic has to go before the event
        // controller it is subscribed to.
        delete MenuLogicController::existing();
        delete GlobalEventController::existing(); // the menu logic subscribes to it
        delete MenuController_startScreen::existing();
        delete SceneController::existing();
        delete AdController::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
        deleteCommonSingletons();
    }
    // Puts a scene of the given type in place, because the background notice chooses its menu by
    // the running scene.
    void runScene(SCENES::TYPE type) {
        auto* probe = new SceneProbe;
        probe->set(type);
    }

    AndroidUtility* utility = nullptr;
};

TEST_F(AndroidUtilityTest, StartsWithItsInitialValues) {
    EXPECT_EQ(utility->getVersionNumer(), "Unknown");
    EXPECT_EQ(utility->getDeviceOrientation(), "Unknown");
    EXPECT_FALSE(utility->android_device_is_paused());
    utility->setVersionNumer("2.0.1");
    utility->setDeviceOrientation("rot90");
    EXPECT_EQ(utility->getVersionNumer(), "2.0.1");
    EXPECT_EQ(utility->getDeviceOrientation(), "rot90");

    // The capture starts here so that it holds only the online query. The answer is false, yet the
    // call out is still attempted and named.
    LogCapture log;
    EXPECT_FALSE(utility->isOnline()) << "no Java to ask";
    EXPECT_EQ(javaCalls(log), Lines{"isOnline"});
}

// Only flag 1 adds the "ADS CPP : " prefix; 0 and 2 leave the text as it is. The sample holds %s
// and %n because a message used as a printf format would read or write through arguments that were
// never passed.
TEST_F(AndroidUtilityTest, DebugLogPrefixesOnlyAdLinesAndKeepsPercentSigns) {
    struct Case {
        int flag;
        const char* line;
    };
    const Case cases[] = {{0, "100% %s %n done"}, {1, "ADS CPP : 100% %s %n done"}, {2, "100% %s %n done"}};
    for (const Case& c : cases) {
        LogCapture log;
        utility->debugLog("100% %s %n done", c.flag);
        ASSERT_EQ(log.lines().size(), 1u) << c.flag;
        EXPECT_EQ(log.lines()[0].text, c.line);
        EXPECT_EQ(log.lines()[0].tag, "BRINDLEMOOR");
        EXPECT_EQ(log.lines()[0].priority, droid::Log::Debug);
    }
}

TEST_F(AndroidUtilityTest, TwoBackgroundNoticesGiveOneReactivationAndOneStepOfThePublisherStart) {
    LogCapture log;
    utility->ntf_android_device_pause();
    utility->ntf_android_device_pause();
    EXPECT_TRUE(utility->android_device_is_paused());
    // The parentheses around the braced list are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the macro's arguments.
    EXPECT_EQ(gameLines(log), (Lines{"ntf_android_device_pause", "MORBANK_TIME_TO_INITIALIZE: MBSS_PAUSE",
                                     "ntf_android_device_pause"}));
    log.clear();

    // The notices only set the paused flag and move the start sequence to MBSS_PAUSE. The first
    // update afterwards clears the flag, tells Java once and moves on to the waiting state,
    // however many notices came before.
    utility->update();
    EXPECT_FALSE(utility->android_device_is_paused());
    EXPECT_EQ(gameLines(log), (Lines{"AndroidUtility::update  . reactivated",
                                     "AndroidCommunication ntf_game_reactivated_after_pause ",
                                     "MORBANK_TIME_TO_INITIALIZE: MBSS_WAIT_TILL_A_GOOD_TIME"}));
    EXPECT_EQ(javaCalls(log), Lines{"ntfGameReactivatedAfterPause"});
    log.clear();

    // Waiting for a good moment: further frames and trips to the background change nothing.
    utility->update();
    utility->ntf_android_device_pause();
    utility->update();
    EXPECT_EQ(count(gameLines(log), "MORBANK_TIME_TO_INITIALIZE: MBSS_PAUSE"), 0);
    EXPECT_EQ(count(gameLines(log), "MORBANK_TIME_TO_INITIALIZE: MBSS_WAIT_TILL_A_GOOD_TIME"), 0);
    // The log was cleared before these three calls, so the single entry belongs to the second
    // pause. The plain update before it adds nothing, as the device was not paused then.
    EXPECT_EQ(javaCalls(log), Lines{"ntfGameReactivatedAfterPause"});
}

// The good-moment notice counts only in the waiting state. It is sent first before any pause and
// then again while still in MBSS_PAUSE, and neither is remembered. After the next update reaches
// the waiting state, a third notice followed by an update starts the publisher.
TEST_F(AndroidUtilityTest, ThePublisherStartsOnlyAfterTheGoodMomentInStateTwo) {
    LogCapture log;
    utility->ntf_this_is_a_good_time_to_initialize_morbank();
    utility->update();
    utility->ntf_android_device_pause();
    utility->ntf_this_is_a_good_time_to_initialize_morbank();
    EXPECT_EQ(count(gameLines(log), "MORBANK_TIME_TO_INITIALIZE: MBSS_MB_INITIALIZE"), 0) << "too early";
    utility->update();
    log.clear();

    utility->ntf_this_is_a_good_time_to_initialize_morbank();
    utility->update();
    EXPECT_EQ(gameLines(log), (Lines{"MORBANK_TIME_TO_INITIALIZE: MBSS_MB_INITIALIZE",
                                     "MORBANK_TIME_TO_INITIALIZE: GO INITIALIZE",
                                     "AndroidCommunication ntf_time_to_initialize_morbank "}));
    EXPECT_EQ(javaCalls(log), Lines{"ntfTimetoInitializeMorbank"});
    log.clear();

    // Back at the start: the next trip to the background begins the wait again.
    utility->update();
    utility->ntf_android_device_pause();
    EXPECT_EQ(count(gameLines(log), "MORBANK_TIME_TO_INITIALIZE: MBSS_PAUSE"), 1);
    // Empty for two reasons: the update after the start does not ask Java to initialize again, and
    // a background notice by itself makes no call to Java.
    EXPECT_EQ(javaCalls(log), Lines{});
}

TEST_F(AndroidUtilityTest, ABackgroundNoticeGoesToTheMenusOfTheRunningScene) {
    // One row per scene: the game lines expected before the MBSS_PAUSE line, and which of the two
    // menu singletons should exist once the notice has been handled.
    struct Case {
        SCENES::TYPE scene;
        Lines lines;
        bool menuLogic;
        bool startScreenMenu;
    };
    const Lines inGame = [] {
        Lines lines = {"ntf_android_device_pause", "SHOW_DEVICE_PAUSE_SCREEN INGAME"};
        for (const std::string& line : infoBlock("android device go pause")) lines.push_back(line);
        return lines;
    }();
    const Lines startScreen = [] {
        Lines lines = {"ntf_android_device_pause"};
        for (const std::string& line : infoBlock("android device go pause (STARTSCREEN)")) lines.push_back(line);
        return lines;
    }();
    // The game and game-over scenes share the same in-game pause screen, and the notice itself
    // brings the menu logic into being. The splash and test scenes have no pause menu, so only the
    // notice's own line is expected.
    const Case cases[] = {
        {SCENES::SCENE_START_SCREEN, startScreen, false, true},
        {SCENES::SCENE_GAME, inGame, true, false},
        {SCENES::SCENE_GAME_OVER, inGame, true, false},
        {SCENES::SCENE_SPLASH_SCREEN, {"ntf_android_device_pause"}, false, false},
        {SCENES::SCENE_TEST, {"ntf_android_device_pause"}, false, false},
    };
    for (const Case& c : cases) {
        runScene(c.scene);
        // The start screen's scene has built its GUI system, with the atlas and font, by then.
        if (c.startScreenMenu) MenuController_startScreen::I();
        // Opened after the scene and start-screen menu are ready, so their creation lines stay out
        // of the comparison.
        LogCapture log;
        utility->ntf_android_device_pause();
        Lines expected = c.lines;
        expected.push_back("MORBANK_TIME_TO_INITIALIZE: MBSS_PAUSE");
        EXPECT_EQ(gameLines(log), expected) << c.scene;
        EXPECT_EQ(MenuLogicController::exists(), c.menuLogic) << c.scene;
        EXPECT_EQ(MenuController_startScreen::exists(), c.startScreenMenu) << c.scene;
        EXPECT_TRUE(utility->android_device_is_paused()) << c.scene;
        // Each scene meets a fresh utility and fresh menus.
        TearDown();
        // SetUp also points utility at the new object, since TearDown has just deleted the one it
        // held. After the last row this leaves a fresh set, which the framework's own TearDown
        // then removes.
        SetUp();
    }
}

TEST_F(AndroidUtilityTest, ForegroundReturnAllowsAdsOnlyAfterAStopNotice) {
    LogCapture log;
    utility->ntf_app_enter_background();
    utility->ntf_app_enter_foreground();
    EXPECT_EQ(gameLines(log), (Lines{"ntf_app_enter_background: ntf_app_enter_background",
                                     "AndroidCommunication ntf_application_enter_background ",
                                     "ntf_app_enter_foreground: ntf_app_enter_foreground",
                                     "AndroidCommunication ntf_application_enter_foreground "}));
    EXPECT_EQ(javaCalls(log), (Lines{"ntfAppEnterBackground", "ntfAppEnterForeground"}));
    EXPECT_FALSE(AdController::exists()) << "without a stop notice the ads are left alone";
    log.clear();

    // The stop notice is remembered until the next return to the foreground, which uses it up.
    // That return creates the AdController, allows ads and arms the launch ad with a countdown of
    // 20 and a cooldown of 600.
    utility->ntf_stop();
    utility->ntf_app_enter_foreground();
    // Java hears of the return first, then the ads are allowed and the launch ad armed.
    EXPECT_EQ(gameLines(log), (Lines{"ntf_stop: ntf_stop", "ntf_app_enter_foreground: ntf_app_enter_foreground",
                                     "AndroidCommunication ntf_application_enter_foreground ",
                                     "ADS CPP : AdController::AdController",
                                     "ADS CPP : AdController::ntf_okayToShowAds",
                                     "ADS CPP : AdController::ntf_game_opens"}));
    ASSERT_TRUE(AdController::exists());
    EXPECT_TRUE(AdController::I()->isOkayToShowAds());
    EXPECT_EQ(AdController::I()->getLaunchCountdown(), 20);
    EXPECT_EQ(AdController::I()->getLaunchCooldown(), 600);
    log.clear();

    // Ads are switched off by hand so that a second return which still acted on the old stop
    // notice would show by switching them on again.
    AdController::I()->ntf_okayToShowAds(false);
    utility->ntf_app_enter_foreground();
    EXPECT_FALSE(AdController::I()->isOkayToShowAds()) << "the stop notice was used up";
    EXPECT_EQ(count(gameLines(log), "ADS CPP : AdController::ntf_game_opens"), 0);
}

TEST_F(AndroidUtilityTest, MoreAppsAreRefusedForSixtyUpdatesAfterARequest) {
    LogCapture log;
    utility->showMoreApps();
    EXPECT_EQ(javaCalls(log), Lines{"request_show_more_apps"});
    EXPECT_EQ(gameLines(log).front(), "showMoreApps");
    // The wait is counted in update() calls. After 60 of them a request is still refused, and the
    // 61st opens the way again. The refused request in between does not restart the count, or that
    // one further update would not be enough.
    for (int i = 0; i < 60; ++i) utility->update();
    log.clear();
    utility->showMoreApps();
    EXPECT_EQ(gameLines(log),
              (Lines{"showMoreApps", "not ready to show more apps yet - it has just been requested!"}));
    EXPECT_EQ(javaCalls(log), Lines{});
    utility->update();
    log.clear();
    utility->showMoreApps();
    EXPECT_EQ(javaCalls(log), Lines{"request_show_more_apps"});
}

TEST_F(AndroidUtilityTest, TheOtherCallsOutWriteTheirLineThenReachJava) {
    // The lambdas capture nothing and receive the utility when they run, so the table does not
    // depend on the fixture's pointer.
    struct Case {
        std::function<void(AndroidUtility&)> call;
        const char* line;
        const char* javaMethod;
    };
    // The logged text and the Java name are checked separately because they can differ, as with
    // "hideFeeedView" and hideFeedView. For flurryLogEvent the line is the event name itself, so
    // "50% done" also shows that a percent sign survives.
    const Case cases[] = {
        {[](AndroidUtility& u) { u.showFeedView(); }, "showFeedView", "showFeedView"},
        {[](AndroidUtility& u) { u.hideFeedView(); }, "hideFeeedView", "hideFeedView"},
        {[](AndroidUtility& u) { u.morbankNtfStars(4321); }, "morbankNtfStars", "morbankNtfStars"},
        {[](AndroidUtility& u) { u.morbankNtfLaunch(); }, "morbankNtfLaunch", "morbankNtfLaunch"},
        {[](AndroidUtility& u) { u.flurryLogEvent("50% done"); }, "50% done", "request_flurry_submit_event"},
        {[](AndroidUtility& u) { u.launchAppirater(); }, "launch appirater", "request_launch_appirater"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        c.call(*utility);
        // Stops before front() is called on an empty list, which would be undefined. Only the
        // first line is compared; lines that follow it are not checked here.
        ASSERT_FALSE(gameLines(log).empty()) << c.line;
        EXPECT_EQ(gameLines(log).front(), c.line);
        EXPECT_EQ(javaCalls(log), Lines{c.javaMethod}) << c.line;
    }
}

} // namespace
