#include "game/platform/AndroidCommunication.h"

#include <gtest/gtest.h>
#include <thread>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunicationJNI.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/JavaBridge.h"
#include "runtime/android/Log.h"
#include "runtime/engine/Director.h"
#include "tests/game/platform/CallOutCases.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/support/LogCapture.h"

namespace {

using Lines = std::vector<std::string>;

std::string answer(bool b) { return b ? "true" : "false"; }

// The three queries and a void call, each with its answers turned into text.
struct QueryCase {
    // Also serves as the name handed to failIn(), so it must match the Java method that ask ends
    // up calling.
    const char* javaMethod;
    std::function<std::string(AndroidCommunication&)> ask;
};

const std::vector<QueryCase>& queryCases() {
    using A = AndroidCommunication;
    // The order is fixed by the exception test, which looks up its expected answers by the same
    // index.
    static const std::vector<QueryCase> cases = {
        {"isOnline", [](A& a) { return answer(a.isOnline2()); }},
        {"chartboost_is_ad_cached", [](A& a) { return answer(a.request_charboost_is_campaign_cashed(4)); }},
        {"getSkuPriceStr", [](A& a) { return a.getPriceAsString("stars_pack_3"); }},
        {"invokeBrowser", [](A& a) {
             // The call returns nothing, so the fixed text after it only shows that control came
             // back.
             a.invokeBrowser("http://example.org");
             return std::string("done");
         }},
    };
    return cases;
}

class AndroidCommunicationJvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        activity.reset();
        JavaTestVM::takeOutput();
        const LogCapture quiet;
        bridge = AndroidCommunication::I();
    }
    void TearDown() override {
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
        eng::Director::get()->reset();
        // The JNI checks print a warning for each misuse: a pending exception, a leaked local reference.
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
    }

    StandInActivity activity;
    AndroidCommunication* bridge = nullptr;
};

TEST_F(AndroidCommunicationJvmTest, EveryCallOutReachesItsJavaMethodWithItsArguments) {
    // Each shared case brings the call, its expected log lines and the single record it leaves in
    // the activity.
    for (const CallOutCase& c : callOutCases()) {
        LogCapture log;
        c.call(*bridge);
        EXPECT_EQ(log.texts(), c.lines) << c.javaMethod;
        for (const LogCapture::Line& line : log.lines()) {
            EXPECT_EQ(line.tag, AndroidUtility::LogTag) << c.javaMethod;
            EXPECT_EQ(line.priority, droid::Log::Debug) << c.javaMethod;
        }
        // Taking the calls also empties the record, so each case sees only its own.
        EXPECT_EQ(activity.takeCalls(), Lines{c.recorded});
    }
}

TEST_F(AndroidCommunicationJvmTest, TheQueriesAnswerWhatJavaAnswers) {
    const LogCapture log;
    activity.setOnline(false);
    EXPECT_FALSE(bridge->isOnline2());
    // isOnline() answers true while Java says offline. It does not ask Java at all: three
    // questions are put in this part, but only two isOnline() calls are recorded below.
    EXPECT_TRUE(bridge->isOnline());
    activity.setOnline(true);
    EXPECT_TRUE(bridge->isOnline2());

    activity.setAdCached(2, true);
    EXPECT_TRUE(bridge->request_charboost_is_campaign_cashed(2));
    EXPECT_FALSE(bridge->request_charboost_is_campaign_cashed(3));

    activity.setPrice("stars_pack_1", "1,99 \xE2\x82\xAC");
    EXPECT_EQ(bridge->getPriceAsString("stars_pack_1"), "1,99 \xE2\x82\xAC");
    // A product the store has no price for gives an empty text, not an error.
    EXPECT_EQ(bridge->getPriceAsString("not_in_the_store"), "");
    EXPECT_EQ(activity.takeCalls(), (Lines{"isOnline()", "isOnline()", "chartboost_is_ad_cached(2)",
                                           "chartboost_is_ad_cached(3)", "getSkuPriceStr(stars_pack_1)",
                                           "getSkuPriceStr(not_in_the_store)"}));
}

TEST_F(AndroidCommunicationJvmTest, TextsCrossBothWaysUnchanged) {
    const LogCapture log;
    // Each text goes out as an argument and comes back as a price, so both conversions are
    // checked. The set covers format signs, characters of two and three UTF-8 bytes, the empty
    // text and outer blanks, which must not be trimmed.
    for (const char* text : {"100% sure %s %n", "Gr\xC3\xBC\xC3\x9F" "e \xE9\xAD\x9A", "", " padded "}) {
        bridge->invokeBrowser(text);
        activity.setPrice("stars_pack_2", text);
        EXPECT_EQ(bridge->getPriceAsString("stars_pack_2"), text);
        EXPECT_EQ(activity.takeCalls(),
                  (Lines{std::string("invokeBrowser(") + text + ")", "getSkuPriceStr(stars_pack_2)"}));
    }
}

TEST_F(AndroidCommunicationJvmTest, ANullTextReachesJavaAsEmpty) {
    const LogCapture log;
    bridge->invokeAchievement(nullptr);
    // Goes past AndroidCommunication, so the null has to be handled in the JNI function itself.
    invokeBuyJNI(nullptr);
    EXPECT_EQ(activity.takeCalls(), (Lines{"invokeAchievement()", "invokeBuy()"}));
}

TEST_F(AndroidCommunicationJvmTest, AThrowingMethodGivesItsNeutralAnswerAndTheNextCallWorks) {
    activity.setOnline(true);
    activity.setAdCached(4, true);
    activity.setPrice("stars_pack_3", "4,99");
    const Lines normal = {"true", "true", "4,99", "done"};
    // Index for index with queryCases(): false for a yes-or-no question, empty for a text. The
    // void call has no answer to lose, so it reads the same in both lists.
    const Lines neutral = {"false", "false", "", "done"};
    for (size_t i = 0; i < queryCases().size(); ++i) {
        const QueryCase& q = queryCases()[i];
        // The Java method is still entered and recorded before it throws, which is why one call is
        // counted below.
        activity.failIn(q.javaMethod);
        LogCapture log;
        EXPECT_EQ(q.ask(*bridge), neutral[i]) << q.javaMethod;
        // The bridge has to clear the exception itself, as a pending one would spoil the next JNI
        // call.
        EXPECT_EQ(bridgeLines(log), Lines{std::string("Java exception in ") + q.javaMethod + ", cleared"});
        EXPECT_EQ(activity.takeCalls().size(), 1u) << q.javaMethod;

        // Turns the failure off again; the same question must now get the real answer, which shows
        // that nothing was left over from the exception.
        activity.failIn("");
        EXPECT_EQ(q.ask(*bridge), normal[i]) << q.javaMethod;
        EXPECT_EQ(activity.takeCalls().size(), 1u) << q.javaMethod;
    }
}

TEST_F(AndroidCommunicationJvmTest, RepeatedCallsLeaveNoLocalReferencesBehind) {
    const LogCapture log;
    activity.setPrice("stars_pack_1", "0,99");
    activity.failIn("isOnline");
    // This thread never returns to Java, so a reference left by any call would pile up.
    for (int round = 0; round < 50; ++round)
        for (const CallOutCase& c : callOutCases()) c.call(*bridge);
    // Every case makes exactly one call in each of the 50 rounds. A leaked reference would show up
    // as a VM warning in TearDown.
    EXPECT_EQ(activity.takeCalls().size(), 50 * callOutCases().size());
}

TEST_F(AndroidCommunicationJvmTest, AMissingMethodOnlySkipsThatCall) {
    struct Case {
        std::function<std::string(AndroidCommunication&)> ask;
        const char* answer;
        Lines lines;
    };
    using A = AndroidCommunication;
    // A failed method lookup leaves a Java exception pending, so each case also depends on the one
    // before it having cleaned up. The more-apps call still logs its closing line after the failed
    // lookup. The last method does exist in this class and shows that the bridge goes on working
    // after five failures.
    const std::vector<Case> cases = {
        {[](A& a) {
             a.invokeBrowser("http://example.org");
             return std::string();
         },
         "", {"AndroidCommunication invokeBrowser ", "get method id of invokeBrowser error"}},
        // The activity has these, but not static or with another signature.
        {[](A& a) { return answer(a.isOnline2()); }, "false",
         {"AndroidCommunication isOnline2", "get method id of isOnline error"}},
        {[](A& a) { return a.getPriceAsString("stars_pack_1"); }, "", {"get method id of getSkuPriceStr error"}},
        {[](A& a) { return answer(a.request_charboost_is_campaign_cashed(1)); }, "false",
         {"get method id of chartboost_is_ad_cached error", "ADS chartboost_is_campaign_cashedJNI"}},
        {[](A& a) {
             a.request_show_more_apps("");
             return std::string();
         },
         "",
         {"AndroidCommunication more apps", "JNI TEST1", "get method id of request_show_more_apps error",
          "JNI TEST3"}},
        {[](A& a) {
             a.invokeScore(5);
             return std::string();
         },
         "", {"AndroidCommunication invokeScore "}},
    };
    const LocalFrame frame;
    // Holds another activity class under the same name but with methods missing or declared
    // differently. Inside run() the bridge finds this class in place of the usual one.
    IsolatedFolder partial(TOVIK_JAVA_PARTIAL_DIR);
    StandInActivity partialActivity(partial.load("com.brindlemoor.tovik.TovikActivity"));
    partial.run([&] {
        for (const Case& c : cases) {
            LogCapture log;
            EXPECT_EQ(c.ask(*bridge), c.answer) << c.lines.back();
            EXPECT_EQ(log.texts(), c.lines);
        }
    });
    // Only the method that exists was reached, and the usual activity saw none of the calls.
    EXPECT_EQ(partialActivity.takeCalls(), Lines{"invokeScore(5)"});
    EXPECT_TRUE(activity.takeCalls().empty());
}

TEST_F(AndroidCommunicationJvmTest, WithoutTheActivityClassEveryCallIsSkipped) {
    IsolatedFolder classless(TOVIK_JAVA_CLASSLESS_DIR);
    classless.run([&] {
        for (const CallOutCase& c : callOutCases()) {
            LogCapture log;
            c.call(*bridge);
            // The class lookup fails first, so the bridge writes this one line and does not go on
            // to the method.
            EXPECT_EQ(bridgeLines(log), Lines{"Failed to find class of com/brindlemoor/tovik/TovikActivity"})
                << c.javaMethod;
        }
        const LogCapture log;
        EXPECT_FALSE(bridge->isOnline2());
        EXPECT_EQ(bridge->getPriceAsString("stars_pack_1"), "");
    });
    EXPECT_TRUE(activity.takeCalls().empty());
}

TEST_F(AndroidCommunicationJvmTest, AThreadTheVMDoesNotKnowIsSkippedAndStaysUnknown) {
    LogCapture log;
    // Starts as true so that a false afterwards must come from the call; afterwards is likewise
    // preset to a value the check would reject.
    bool online = true;
    jint afterwards = JNI_OK;
    std::thread outsider([&] {
        // A new native thread has no JNI environment until it is attached, so the lookup inside
        // fails and the neutral answer is returned.
        online = isOnline2JNI();
        JNIEnv* env = nullptr;
        afterwards = JavaTestVM::vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    });
    // The thread writes to local variables by reference, so they may be read only once it has
    // ended.
    outsider.join();
    EXPECT_FALSE(online);
    // Still detached after the call: the bridge must not attach a foreign thread on its own, since
    // that would oblige someone to detach it before it ends.
    EXPECT_EQ(afterwards, JNI_EDETACHED);
    EXPECT_EQ(bridgeLines(log), Lines{"Failed to get the environment using GetEnv()"});
    EXPECT_TRUE(activity.takeCalls().empty());
}

} // namespace
