/*
 * Calls the activity's native methods from the Java side and checks what they cause in the game.
 * report() hands a method name and a text to a static Java method, and the effects are then read
 * from the log, the star balance, the sound queue, the settings or the Heard list. SetUp connects
 * Heard to the store, post, dialog and ad events. Store and post events arrive during the call,
 * while dialog answers and the ad notice wait for GlobalEventController::update(). Store answers
 * count only for a purchase started earlier with Buy().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/GameSettings.h"
#include "game/core/GlobalEventController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/GameServiceManager.h"
#include "game/platform/JavaBridge.h"
#include "game/services/AdController.h"
#include "game/services/ChartboostControllerAndroid.h"
#include "game/services/FacebookController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/Delegate.h"
#include "runtime/android/Log.h"
#include "tests/game/platform/CallOutCases.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundStack.h"

// Java code calls the activity's native methods, which the VM found in the library by their
// exported names when the activity loaded it.
namespace {

using Lines = std::vector<std::string>;

JNIEnv* env() { return JavaTestVM::env(); }

// A null text stands for a null Java string.
jstring javaText(const char* utf8) { return utf8 ? env()->NewStringUTF(utf8) : nullptr; }

// Java calls the activity's native method with the string.
void reportJava(const char* method, jstring text) {
    // Bounds the lifetime of the class and string references made below. This thread stays in
    // native code, so nothing else would release them between reports.
    const LocalFrame frame;
    const jclass reports = env()->FindClass("com/brindlemoor/tovik/test/ActivityReports");
    // In a helper this leaves only the helper; the calling test goes on with the failure recorded.
    ASSERT_NE(reports, nullptr);
    const jmethodID call = env()->GetStaticMethodID(reports, "report", "(Ljava/lang/String;Ljava/lang/String;)V");
    env()->CallStaticVoidMethod(reports, call, env()->NewStringUTF(method), text);
    // An exception left pending would make most later JNI calls illegal. ExceptionDescribe prints
    // it and clears it as well.
    if (env()->ExceptionCheck()) {
        env()->ExceptionDescribe();
        FAIL() << "Java exception in " << method;
    }
}

void report(const char* method, const char* text) {
    // The text must stay valid until reportJava returns, so it belongs to this outer frame and not
    // to the one opened inside.
    const LocalFrame frame;
    reportJava(method, javaText(text));
}

// The sound cues with their queue in sight.
class SoundProbe : public SoundDef {
public:
    // Gives one id for each queued cue in queue order without removing any, so a test can compare
    // the tail added since an earlier look.
    std::vector<SOUND_ID> queued() const {
        std::vector<SOUND_ID> ids;
        for (const PlaySound* cue : cues) ids.push_back(cue->selectSound());
        return ids;
    }
};

// What the receivers' events told, in order.
struct Heard {
    // One list for all receivers, so the order between store, post, dialog and ad events is
    // checked along with their content.
    Lines lines;
    void bought(std::string id) { lines.push_back("bought " + id); }
    void failed(std::string id) { lines.push_back("failed " + id); }
    void connectionFailed(StoreManager*) { lines.push_back("connection failed"); }
    void postSucceeded(FacebookController*) { lines.push_back("post succeeded"); }
    void postFailed(FacebookController*) { lines.push_back("post failed"); }
    void answered(bool yes) { lines.push_back(yes ? "answered yes" : "answered no"); }
    void adBegan(bool) { lines.push_back("game-over ad began"); }
};

// The texts each text callback is called with to show that none of them can harm it.
const char* const kTextCallbacks[] = {"nativeSetDeviceOrientation", "nativeSetVersionNumber", "nativeBuyItem",
                                      "nativeFailItem", "nativeCancelItem", "nativeNtfStarsEarndFromOfferWall"};

// Leftover calls and VM output are dropped at the start of each test, so whatever the final output
// check finds was caused by that test. The engine part is set up first and torn down last, around
// everything that builds on it.
class ActivityNativesJvmTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        activity.reset();
        JavaTestVM::takeOutput();
        const LogCapture quiet;
        sounds = new SoundProbe;
        StoreManager* store = StoreManager::Instance();
        // The handlers keep the address of heard, a member of this fixture. TearDown deletes the
        // senders while heard still exists, so no event can reach a dead receiver.
        store->ItemBought += event_handler(&heard, &Heard::bought);
        store->ItemFailed += event_handler(&heard, &Heard::failed);
        store->ConnectionFailed += event_handler(&heard, &Heard::connectionFailed);
        FacebookController::Instance()->PostSucceeded += event_handler(&heard, &Heard::postSucceeded);
        FacebookController::Instance()->PostFailed += event_handler(&heard, &Heard::postFailed);
        GlobalEventController::I()->dialogAnsweredEvent += event_handler(&heard, &Heard::answered);
        GlobalEventController::I()->gameoverAdBeganEvent += event_handler(&heard, &Heard::adBegan);
        IngameValutaController::I();
    }
    void TearDown() override {
        const LogCapture quiet;
        delete StoreManager::existing();
        delete FacebookController::existing();
        delete ChartboostControllerAndroid::existing();
        delete GlobalEventController::existing();
        delete IngameValutaController::existing();
        delete FlurryController::existing();
        delete AdController::existing();
        delete AndroidCommunication::existing();
        deleteSoundStack();
        EngineFixture::TearDown();
        // The JNI checks print a warning for each misuse: a pending exception, a release of characters
        // the VM did not give.
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
    }

    StandInActivity activity;
    SoundProbe* sounds = nullptr;
    Heard heard;
};

TEST_F(ActivityNativesJvmTest, EveryCallbackWritesItsLineAtDebugPriorityUnderTheBridgeTag) {
    struct Case {
        const char* method;
        const char* text;
        Lines lines;
    };
    // The texts carry %s, %n, %d or %x so that one used as a format string would come out changed.
    // Texts starting with "ignored" go to callbacks that must not log them, and nativeCancelItem
    // likewise leaves out its id. nativeTwitterSucces is expected to write no bridge line at all.
    const Case cases[] = {
        {"nativeSetDeviceOrientation", "rot90 %s", {"DEVICE ORIENTATION : rot90 %s"}},
        {"nativeSetVersionNumber", "2.1 %n%%", {"VERSION NUMBER : 2.1 %n%%"}},
        {"nativeBuyItem", "stars_2500 %s", {"STORE : Buy Item : stars_2500 %s"}},
        {"nativeFailItem", "stars_2500 %d", {"STORE : Fail Item stars_2500 %d"}},
        {"nativeCancelItem", "stars_2500 %x", {"STORE : Cancel Item"}},
        {"nativeFacebookSucces", "ignored %s", {"STORE : Facebook success"}},
        {"nativeFacebookFailed", "ignored %s", {"STORE : Facebook failed"}},
        {"nativeTwitterSucces", "ignored %s", {}},
        {"nativeGameCircleNotAvailable", "ignored %s", {"AMAZON GAMECIRLE NOT AVAILABLE"}},
        {"nativeNtfStarsEarndFromOfferWall",
         "3 %s",
         {"NOTIFICATION STARS EARNED FROM ANDROID OFFER WALL", "NUM STARS EARNED : 3 %s"}},
        {"nativeNtfBackButtonPressed", "ignored %s", {"NOTIFICATION ON BACK PRESSED"}},
        {"nativeChartboostPreloadSuccess", "ignored %s", {"CHARTBOOST PRELOAD SUCCESS"}},
        {"nativeChartboostPreloadFailed", "ignored %s", {"CHARTBOOST PRELOAD FAILED"}},
        {"nativeChartboostShowSuccess", "ignored %s", {"CHARTBOOST SHOW SUCCESS"}},
        {"nativeNtfStop", "ignored %s", {"NTF STOP"}},
        {"nativeNtfDialogBoxYes", "ignored %s", {"Native dialog dismiss (YES)"}},
        {"nativeNtfDialogBoxNo", "ignored %s", {"Native dialog dismiss (NO)"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // No purchase is running in this test, yet the store callbacks still have to write their
        // bridge line.
        report(c.method, c.text);
        EXPECT_EQ(bridgeLines(log), c.lines) << c.method;
        for (const LogCapture::Line& line : log.lines()) {
            if (line.tag == BridgeLogTag) {
                EXPECT_EQ(line.priority, droid::Log::Debug) << c.method;
            }
            // Checked for lines under every tag, unlike the priority, so the text may not turn up
            // in another component's output either.
            EXPECT_EQ(line.text.find("ignored"), std::string::npos) << c.method << " read its text";
        }
    }
}

TEST_F(ActivityNativesJvmTest, TheOfferWallGrantsAPositiveNumberThatFitsAndPlaysTheMoreStarsSound) {
    struct Case {
        const char* text;
        int granted;
        bool warned;
    };
    // Leading blanks and a plus sign are accepted and reading stops at the first other character,
    // so "12abc" grants 12. Zero, negative numbers and texts without a number grant nothing and
    // stay silent. 2147483647, the largest 32-bit int, is still granted; a number beyond the range
    // in either direction grants nothing and is the only kind that warns.
    const Case cases[] = {
        {"250", 250, false}, {"0", 0, false},      {"-5", 0, false},         {"abc", 0, false},
        {"", 0, false},      {nullptr, 0, false},  {"12abc", 12, false},     {"  7", 7, false},
        {"+9", 9, false},    {"2147483647", 2147483647, false},              {"99999999999", 0, true},
        {"-99999999999", 0, true},
    };
    for (const Case& c : cases) {
        const std::string name = c.text ? std::string("\"") + c.text + "\"" : "null";
        // Spends the whole balance so that the total afterwards equals this case's grant. Without
        // it the 9 stars of the "+9" case would still be there when 2147483647 is added, which
        // would pass the int range.
        ASSERT_TRUE(IngameValutaController::I()->ntf_spend(IngameValutaController::I()->getTotal()));
        // The queue may still hold the cues of earlier cases, so only what is added after this
        // position is compared.
        const size_t cuesBefore = sounds->queued().size();
        LogCapture log;
        report("nativeNtfStarsEarndFromOfferWall", c.text);
        EXPECT_EQ(IngameValutaController::I()->getTotal(), c.granted) << name;
        const std::vector<SOUND_ID> expectedCues =
            c.granted > 0 ? std::vector<SOUND_ID>{static_cast<SOUND_ID>(72)} : std::vector<SOUND_ID>{};
        const std::vector<SOUND_ID> cues = sounds->queued();
        EXPECT_EQ(std::vector<SOUND_ID>(cues.begin() + static_cast<long>(cuesBefore), cues.end()), expectedCues)
            << name;
        EXPECT_EQ(log.contains("the number of stars does not fit, nothing is granted"), c.warned) << name;
    }
    // The balance was stored at once.
    delete IngameValutaController::existing();
    // The last case spent its balance and was granted nothing, so a newly created controller must
    // load 0.
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 0);
    report("nativeNtfStarsEarndFromOfferWall", "250");
    // Deleting the controller right after the report leaves storage as the only place the 250 can
    // come from, so the grant must have been saved within the callback.
    delete IngameValutaController::existing();
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 250);
}

TEST_F(ActivityNativesJvmTest, StoreAndPostResultsReachTheirEventsWithTheExactId) {
    const LogCapture log;
    StoreManager* store = StoreManager::Instance();
    // Every answer needs a running purchase of the same id, so all four are started first. The
    // last id mixes two-byte UTF-8 characters with format signs. Its literal is split because the
    // hex escape \x9F would otherwise take the following "e" as another hex digit.
    for (const char* id : {"stars_25000", "stars_2500", "stars_10000", "Gr\xC3\xBC\xC3\x9F" "e 100% %s"})
        store->Buy(id);
    report("nativeBuyItem", "stars_25000");
    report("nativeFailItem", "stars_2500");
    report("nativeCancelItem", "stars_10000");
    // A null id is treated as the empty id, for which no purchase is running, so neither null
    // report raises an event.
    report("nativeBuyItem", nullptr);
    report("nativeCancelItem", nullptr);
    report("nativeBuyItem", "Gr\xC3\xBC\xC3\x9F" "e 100% %s");
    report("nativeFacebookSucces", "");
    report("nativeTwitterSucces", "");
    report("nativeFacebookFailed", "");
    // Nine reports give eight lines: the two with a null id give none, and the cancelled purchase
    // gives two, the connection failure first and then the failed id. A Twitter success raises the
    // same event as a Facebook one.
    EXPECT_EQ(heard.lines, (Lines{"bought stars_25000", "failed stars_2500", "connection failed",
                                  "failed stars_10000", "bought Gr\xC3\xBC\xC3\x9F" "e 100% %s", "post succeeded",
                                  "post succeeded", "post failed"}))
        << "a null id has no running purchase";
    EXPECT_EQ(activity.takeCalls().size(), 4u) << "the four purchases and nothing reported back";
}

TEST_F(ActivityNativesJvmTest, APurchaseRoundTripIsAnsweredOnceForItsOwnProduct) {
    const LogCapture log;
    // Lets the activity answer the purchase itself, so the first "bought" line needs no report()
    // from the test.
    activity.setAnswerPurchases(true);
    StoreManager::Instance()->Buy("stars_2500");
    EXPECT_EQ(activity.takeCalls(), Lines{"invokeBuy(stars_2500)"});
    EXPECT_EQ(heard.lines, Lines{"bought stars_2500"});
    // The answer takes the purchase off the running list, which is why the same id is refused when
    // it is reported again below.
    EXPECT_TRUE(StoreManager::Instance()->getRunningPurchases().empty());

    report("nativeBuyItem", "stars_2500");
    report("nativeBuyItem", nullptr);
    // The list is unchanged, so a product reported twice by Java is delivered once.
    EXPECT_EQ(heard.lines, Lines{"bought stars_2500"}) << "the repeat and the null id are refused";
    EXPECT_TRUE(log.contains("OnBuy refused for \"stars_2500\": no purchase of it is running"));
    EXPECT_TRUE(log.contains("OnBuy refused for \"\": no purchase of it is running"));
}

TEST_F(ActivityNativesJvmTest, DialogAnswersAndTheAdNoticeWaitForTheNextFrame) {
    const LogCapture log;
    report("nativeNtfDialogBoxYes", "");
    report("nativeChartboostShowSuccess", "");
    EXPECT_TRUE(heard.lines.empty());
    GlobalEventController::I()->update();
    // The ad notice comes out first although the dialog answer was reported first: update() has
    // its own fixed order and does not follow the order of arrival.
    EXPECT_EQ(heard.lines, (Lines{"game-over ad began", "answered yes"}));
    heard.lines.clear();

    report("nativeNtfDialogBoxYes", "");
    report("nativeNtfDialogBoxNo", "");
    EXPECT_TRUE(heard.lines.empty());
    GlobalEventController::I()->update();
    // The second update shows that the overwritten "yes" is dropped and not merely put off to a
    // later frame.
    GlobalEventController::I()->update();
    EXPECT_EQ(heard.lines, Lines{"answered no"}) << "one answer per frame, the later one";
}

TEST_F(ActivityNativesJvmTest, TextsStopAndGameServicesReachTheUtilityAndTheSettings) {
    const LogCapture log;
    // The last character takes two bytes in UTF-8, so the text would change if it were cut or
    // converted byte by byte.
    report("nativeSetVersionNumber", "1.0 \xCE\xB2");
    report("nativeSetDeviceOrientation", "rot270");
    EXPECT_EQ(AndroidUtility::I()->getVersionNumer(), "1.0 \xCE\xB2");
    EXPECT_EQ(GameServiceManager().getAppVersion(), "1.0 \xCE\xB2");
    EXPECT_EQ(AndroidUtility::I()->getDeviceOrientation(), "rot270");

    // Entering the foreground without a stop before it does not allow ads; this is the baseline
    // for the steps below.
    AndroidUtility::I()->ntf_app_enter_foreground();
    EXPECT_FALSE(AdController::I()->isOkayToShowAds());
    report("nativeNtfStop", nullptr);
    EXPECT_FALSE(AdController::I()->isOkayToShowAds()) << "the stop notice only marks";
    // The same call now finds the mark left by the stop notice, and only this pairing of stop and
    // return allows ads and sets the launch countdown.
    AndroidUtility::I()->ntf_app_enter_foreground();
    EXPECT_TRUE(AdController::I()->isOkayToShowAds());
    EXPECT_EQ(AdController::I()->getLaunchCountdown(), 20);

    // Available until the notice arrives, so the later false can only come from the callback.
    EXPECT_TRUE(GameSettings::Instance()->getLeaderboardsAndAchievementsAvailable());
    report("nativeGameCircleNotAvailable", nullptr);
    EXPECT_FALSE(GameSettings::Instance()->getLeaderboardsAndAchievementsAvailable());
}

TEST_F(ActivityNativesJvmTest, NullEmptyBrokenAndHugeTextsAreHarmless) {
    // Half of a surrogate pair, which standard UTF-8 cannot express. Modified UTF-8 encodes it
    // like any 16-bit unit: 0xD800 splits into the bits 1101, 100000 and 000000, giving the bytes
    // ED A0 80.
    const jchar loneSurrogate = 0xD800;
    // 1048576 sevens: a valid number in form but far too large to fit, so the offer wall must
    // grant nothing for it.
    const std::string huge(1 << 20, '7');
    struct Input {
        const char* name;
        // A function and not a ready string, because a local reference ends with its frame and
        // each callback below runs in a new one.
        std::function<jstring()> make;
        std::string asText;
    };
    const Input inputs[] = {
        {"null", [] { return jstring(nullptr); }, ""},
        {"empty", [] { return env()->NewStringUTF(""); }, ""},
        // Java hands characters on in its modified UTF-8, the surrogate as its three bytes.
        {"lone surrogate", [&] { return env()->NewString(&loneSurrogate, 1); }, "\xED\xA0\x80"},
        {"1 MB", [&] { return env()->NewStringUTF(huge.c_str()); }, huge},
    };
    for (const Input& input : inputs) {
        // One purchase for each of the three store answers; an empty id starts none.
        for (int i = 0; i < 3; ++i) {
            const LogCapture quiet;
            StoreManager::Instance()->Buy(input.asText);
        }
        for (const char* method : kTextCallbacks) {
            const LocalFrame frame;
            LogCapture log;
            reportJava(method, input.make());
            EXPECT_FALSE(bridgeLines(log).empty()) << method << " with " << input.name;
            // Read after every call so that a JNI warning is pinned to its callback and input; the
            // check in TearDown could not tell them apart.
            EXPECT_EQ(JavaTestVM::takeOutput(), "") << method << " with " << input.name;
        }
        EXPECT_EQ(AndroidUtility::I()->getVersionNumer(), input.asText) << input.name;
        EXPECT_EQ(AndroidUtility::I()->getDeviceOrientation(), input.asText) << input.name;
        // None of the four inputs may grant a star: two are empty, one holds no digit and one does
        // not fit.
        EXPECT_EQ(IngameValutaController::I()->getTotal(), 0) << input.name;
    }
    // The events for one input, in the order in which kTextCallbacks lists buy, fail and cancel;
    // the last two both come from the cancel. Only the two inputs with a text had purchases
    // running, so eight lines are expected in all.
    const Lines ids = {"bought ", "failed ", "connection failed", "failed "};
    Lines expected;
    for (const Input& input : inputs)
        if (!input.asText.empty())
            for (const std::string& id : ids) expected.push_back(id == "connection failed" ? id : id + input.asText);
    // Compared as a plain condition, which keeps the megabyte texts out of a failure message.
    EXPECT_TRUE(heard.lines == expected) << "the store heard an answer it should have refused, or missed one";
}

} // namespace
