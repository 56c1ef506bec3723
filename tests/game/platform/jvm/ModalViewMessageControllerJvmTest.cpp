/*
 * Presses the free-stars button of the message controller while the device is online and checks
 * what follows: one analytics event, an online question, the offer wall and the unloading of the
 * texture sheets. The controller under test belongs to the fixture, while the services it calls
 * are singletons deleted after it.
 */
#include "game/menus/ModalViewMessageController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/FlurryController.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/support/CommonSingletons.h"

// The free-stars button of the not-enough-stars message while Java reports the device online.
namespace {

// Reads the controller's inherited pendingAction, which the tests cannot reach from outside the
// class.
struct PendingProbe : ModalViewMessageController {
    int pending() const { return pendingAction; }
};

class ModalViewMessageControllerJvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        activity.reset();
        JavaTestVM::takeOutput();
        // Loads the sheets first, so that finding them unloaded later is an effect of the button.
        UnloadLoadTextureSheetController::I()->request_load();
    }
    void TearDown() override {
        delete modal;
        delete UnloadLoadTextureSheetController::existing();
        delete FlurryController::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
        delete Globals::I();
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
        deleteCommonSingletons();
    }

    StandInActivity activity;
    PendingProbe* modal = new PendingProbe();
};

TEST_F(ModalViewMessageControllerJvmTest, OnlineTheFreeStarsOpenTheOfferWallAndCloseTheMessage) {
    std::vector<std::string> events;
    // The watcher holds a reference to the local vector, so it must be removed before the test
    // returns.
    GameServiceManager::setAnalyticsWatcher([&events](const GameServiceManager::AnalyticsEvent& e) {
        events.push_back(e.event);
    });
    activity.setOnline(true);
    modal->ntf_message_get_free_stars();
    GameServiceManager::setAnalyticsWatcher(nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"TAPJOY_OFFERWALL"});
    const std::vector<std::string> calls = activity.takeCalls();
    EXPECT_EQ(modal->pending(), 1);
    EXPECT_FALSE(UnloadLoadTextureSheetController::I()->isLoaded());
    // The order matters: the offer wall opens only after the online question was answered.
    EXPECT_EQ(calls, (std::vector<std::string>{"isOnline()", "launchOfferWall()"}));
}

} // namespace
