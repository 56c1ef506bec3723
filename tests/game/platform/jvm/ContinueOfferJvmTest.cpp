#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SessionController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/services/ChartboostControllerAndroid.h"
#include "game/services/FacebookController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoundStack.h"
#include "tests/support/UtilitySelection.h"

// The continue offer's pack purchase through the real Java activity: the prompt, the player's yes, the
// store's purchase answered while it is being started, the stars credited and the continue paid.
namespace {

using Lines = std::vector<std::string>;

// Sends the yes by calling a static Java method with the callback's name, so that it enters the
// game through Java. The ASSERTs leave only this helper, not the test that called it.
void reportYes() {
    const LocalFrame frame;
    JNIEnv* env = JavaTestVM::env();
    const jclass reports = env->FindClass("com/brindlemoor/tovik/test/ActivityReports");
    ASSERT_NE(reports, nullptr);
    const jmethodID call = env->GetStaticMethodID(reports, "report", "(Ljava/lang/String;Ljava/lang/String;)V");
    env->CallStaticVoidMethod(reports, call, env->NewStringUTF("nativeNtfDialogBoxYes"), env->NewStringUTF(""));
    ASSERT_FALSE(env->ExceptionCheck());
}

class ContinueOfferJvmTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        activity.reset();
        JavaTestVM::takeOutput();
        SessionController::I()->setTutorialActive(false);
        ContinueController::I()->ContinueResult += event_handler(this, &ContinueOfferJvmTest::result);
    }
    void TearDown() override {
        const LogCapture quiet;
        deleteUtilitySelection();
        delete SessionController::existing();
        delete FacebookController::existing();
        delete ChartboostControllerAndroid::existing();
        delete AndroidCommunication::existing();
        deleteSoundStack();
        EngineFixture::TearDown();
        // Checked last, so that JNI warnings caused by the deletions above also fail the test.
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
    }
    void result(bool continued) { results.push_back(continued); }

    StandInActivity activity;
    std::vector<bool> results;
};

TEST_F(ContinueOfferJvmTest, AShortBalanceBuysTheSmallestPackAndPaysTheContinueOnce) {
    // With 300 stars against a price of 800, 500 are missing, the amount the prompt must quote.
    IngameValutaController::I()->ntf_earned(300);
    activity.setPrice("stars_2500", "$1.99");
    activity.setAnswerPurchases(true);
    ContinueController* offer = ContinueController::I();
    offer->askUserToBuy();
    // Drops what the offer itself may have called, so the next check sees only the tap's calls.
    activity.takeCalls();

    offer->ntf_userClickBuy();
    EXPECT_EQ(activity.takeCalls(),
              (Lines{"getSkuPriceStr(stars_2500)",
                     "showNativeMessageBox(You need 500 more Stars to complete your purchase. Buy 2,500 for $1.99)"}));
    reportYes();
    EXPECT_TRUE(activity.takeCalls().empty()) << "the answer waits for the next frame";
    GlobalEventController::I()->update();
    EXPECT_EQ(activity.takeCalls(), Lines{"invokeBuy(stars_2500)"});

    EXPECT_EQ(IngameValutaController::I()->getTotal(), 300 + 2500 - 800);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(offer->isIapInProcess());
    EXPECT_FALSE(offer->active());
    // A further update must find nothing left over that would report the result again.
    GlobalEventController::I()->update();
    EXPECT_EQ(results, std::vector<bool>{true});
}

} // namespace
