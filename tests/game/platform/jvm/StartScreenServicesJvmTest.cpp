#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/core/GameSettings.h"
#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/StartScreeen_background.h"
#include "game/menus/StartScreeen_curtain.h"
#include "game/menus/StartScreenController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/FlurryController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Store.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/support/TempDir.h"
#include "tests/support/CommonSingletons.h"

// The start screen's service buttons while Java reports the device online.
namespace {

using Calls = std::vector<std::string>;

class StartScreenServicesJvmTest : public ::testing::Test {
protected:
    // The online answer is set after the reset, so the reset cannot undo it. Output left by
    // earlier tests is dropped here too.
    void SetUp() override {
        ASSERT_TRUE(eng::Store::get()->open(data.path()));
        activity.reset();
        JavaTestVM::takeOutput();
        activity.setOnline(true);
    }
    // The store is closed after the game's singletons are gone and before the member data, its
    // folder, is destroyed. Deleting a null pointer does nothing, so singletons that were not made
    // do no harm.
    void TearDown() override {
        delete StartScreenController::existing();
        delete GameSettings::existing();
        delete FitToScreenController::existing();
        GUISkin::Skin()->Clear();
        delete FlurryController::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
        delete Globals::I();
        eng::Store::get()->close();
        JavaTestVM::takeOutput();
        deleteCommonSingletons();
    }

    TempDir data;
    StandInActivity activity;
};

TEST_F(StartScreenServicesJvmTest, OnlineTheButtonsOpenThePlatformViews) {
    StartScreeen_curtain curtain(MenuItem::MENU_NONE);
    StartScreeen_background background(MenuItem::MENU_NONE);
    // Drops whatever building the two screens recorded, so the first comparison holds just the
    // calls of the click.
    activity.takeCalls();
    curtain.LeaderBoardsClicked(nullptr);
    EXPECT_EQ(activity.takeCalls(), (Calls{"isOnline()", "showLeaderboards(false)"})) << "the all-time board";
    curtain.AchievementsClicked(nullptr);
    EXPECT_EQ(activity.takeCalls(), (Calls{"isOnline()", "showAchievements()"}));
    background.MoreGamesClicked(nullptr);
    const Calls calls = activity.takeCalls();
    // Stops the test here on an empty list, as back() needs at least one element. Calls before the
    // last one are left open.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "request_show_more_apps()");
}

} // namespace
