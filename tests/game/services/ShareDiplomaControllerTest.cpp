/*
 * Drives the diploma offer through its notices and reads the outcome from its flag, its cooldown
 * and readyToShow. A game over raises the flag, and a message, appirator or ad notice lowers it.
 * Whether a diploma may be shown is a separate question, answered from the simulator notice and
 * the server's cooldown setting. The controllers are process-wide singletons, so the fixture
 * deletes them after each test.
 */
#include "game/services/ShareDiplomaController.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/ServerInfo.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/services/AdController.h"
#include "game/services/FacebookController.h"
#include "game/shop/IngameValutaController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/CommonSingletons.h"

namespace {

class ShareDiplomaControllerTest : public ::testing::Test {
protected:
    // Singletons outlive a test, so what is left here would carry its flag or settings into the
    // next one. existing() is asked because a test may never have created some of them.
    void TearDown() override {
        delete ShareDiplomaController::existing();
        delete ServerInfo::existing();
        delete AdController::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete Globals::I();
        deleteCommonSingletons();
    }
};

TEST_F(ShareDiplomaControllerTest, TheCooldownStaysAtMinusOneAndTheNoticesOnlyMoveTheFlag) {
    ShareDiplomaController* share = ShareDiplomaController::I();
    for (int i = 0; i < 1000; ++i) share->update();
    EXPECT_EQ(share->getCooldown(), -1);

    struct Case {
        void (ShareDiplomaController::*notice)();
        bool flag;
    };
    // A game over comes before each showing notice, so every false is a fall from true and not a
    // leftover.
    const Case cases[] = {{&ShareDiplomaController::ntf_gameOver, true},
                          {&ShareDiplomaController::ntf_modalViewShowing, false},
                          {&ShareDiplomaController::ntf_gameOver, true},
                          {&ShareDiplomaController::ntf_appiratorShowing, false},
                          {&ShareDiplomaController::ntf_gameOver, true},
                          {&ShareDiplomaController::ntf_adShowing, false}};
    for (const Case& c : cases) {
        (share->*c.notice)();
        EXPECT_EQ(share->isShowFlagSet(), c.flag);
    }
}

TEST_F(ShareDiplomaControllerTest, AGameOverWithANewHighScoreOpensPostsAndCreditsNothing) {
    // The capture starts before the controller is asked for, so the empty log at the end covers
    // its creation too.
    const LogCapture log;
    ShareDiplomaController* share = ShareDiplomaController::I();
    share->ntf_gameOver();
    share->update();
    EXPECT_TRUE(share->isShowFlagSet()) << "the game over marks a diploma as due";
    share->request_show_diploma(false);
    EXPECT_TRUE(share->isShowFlagSet()) << "nothing showed, so nothing cleared the mark";
    EXPECT_EQ(share->getCooldown(), -1);
    EXPECT_FALSE(ModalViewMessageController::exists());
    EXPECT_FALSE(FacebookController::exists());
    EXPECT_FALSE(IngameValutaController::exists());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ShareDiplomaControllerTest, ADiplomaIsDueOnlyOnTheSimulator) {
    const LogCapture quiet;
    testing::internal::CaptureStdout();
    ShareDiplomaController* share = ShareDiplomaController::I();
    share->ntf_gameOver();
    // The game over had raised the flag, yet it is down after this call: readyToShow changes the
    // flag and is more than a query.
    EXPECT_FALSE(share->readyToShow());
    EXPECT_FALSE(share->isShowFlagSet());
    Globals::I()->ntf_isSimulator();
    EXPECT_TRUE(share->readyToShow());
    ServerInfo::I()->ntfInfoFetched_cooldownBetweenDiploma(-1);
    EXPECT_FALSE(share->readyToShow()) << "a negative setting offers none";
    testing::internal::GetCapturedStdout();
}

} // namespace
