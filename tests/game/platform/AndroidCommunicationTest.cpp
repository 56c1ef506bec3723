/*
 * Checks how the bridge to Java behaves in a process without a Java VM, by the answers it gives
 * and the exact lines it logs. The tests fetch the shared bridge through I(), make a call under a
 * log capture and compare the texts. Except in the creation test, the bridge is fetched before the
 * capture starts, which keeps its creation line out of the expected texts. Teardown deletes the
 * shared objects, so each test creates the bridge anew.
 */
#include "game/platform/AndroidCommunication.h"

#include <gtest/gtest.h>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/JavaBridge.h"
#include "runtime/android/Log.h"
#include "runtime/engine/Director.h"
#include "tests/game/platform/CallOutCases.h"
#include "tests/support/LogCapture.h"

// This program never loads a Java VM, as on the desktop host: every call out is skipped.
namespace {

class AndroidCommunicationTest : public ::testing::Test {
protected:
    void TearDown() override {
        // I() would create an object just to delete it; existing() does not, and deleting null
        // does nothing.
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
        // The quit test leaves the director ended, which must not reach the next test.
        eng::Director::get()->reset();
    }
};

TEST_F(AndroidCommunicationTest, TheFirstUseWritesTheCreationLine) {
    LogCapture log;
    AndroidCommunication* first = AndroidCommunication::I();
    EXPECT_EQ(AndroidCommunication::I(), first);
    // Still one line after two calls to I(): only the call that creates the bridge writes it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, AndroidUtility::LogTag);
    EXPECT_EQ(log.texts()[0], "AndroidCommunication AndroidCommunication AndroidCommunication 123");
}

TEST_F(AndroidCommunicationTest, WithoutAJavaVMEveryCallOutSaysSoAndIsSkipped) {
    AndroidCommunication& bridge = *AndroidCommunication::I();
    for (const CallOutCase& c : callOutCases()) {
        // A capture per case keeps the lines of one call out of the next comparison.
        LogCapture log;
        c.call(bridge);
        EXPECT_EQ(bridgeLines(log), std::vector<std::string>{std::string("No Java VM present: ") + c.javaMethod +
                                                             " is skipped"})
            << c.javaMethod;
        for (const LogCapture::Line& line : log.lines()) EXPECT_EQ(line.priority, droid::Log::Debug);
    }
}

TEST_F(AndroidCommunicationTest, WithoutAJavaVMTheQueriesGiveNeutralAnswers) {
    AndroidCommunication& bridge = *AndroidCommunication::I();
    const LogCapture log;
    EXPECT_FALSE(bridge.isOnline2());
    EXPECT_FALSE(bridge.request_charboost_is_campaign_cashed(0));
    EXPECT_EQ(bridge.getPriceAsString("stars_pack_1"), "");
    // Unlike isOnline2, this one answers true because it never asks Java.
    EXPECT_TRUE(bridge.isOnline());
}

TEST_F(AndroidCommunicationTest, MoreAppsWritesItsFirstAndLastLinesWhenTheLookupFails) {
    AndroidCommunication& bridge = *AndroidCommunication::I();
    LogCapture log;
    bridge.request_show_more_apps("");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"AndroidCommunication more apps", "JNI TEST1",
                                                     "No Java VM present: request_show_more_apps is skipped",
                                                     "JNI TEST3"}));
}

TEST_F(AndroidCommunicationTest, OnlineWithoutAskingJava) {
    AndroidCommunication& bridge = *AndroidCommunication::I();
    LogCapture log;
    EXPECT_TRUE(bridge.isOnline());
    EXPECT_EQ(log.texts(), std::vector<std::string>{"AndroidCommunication isOnline"});
}

TEST_F(AndroidCommunicationTest, QuittingEndsTheDirectorWithoutCallingJava) {
    AndroidCommunication& bridge = *AndroidCommunication::I();
    LogCapture log;
    bridge.request_quit_app();
    EXPECT_TRUE(eng::Director::get()->hasEnded());
    // The exact match also rules out a "No Java VM present" line, so no call out was tried.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"AndroidCommunication request_quit_app "});
}

} // namespace
