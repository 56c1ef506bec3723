#include "game/platform/GameServiceManager.h"

#include <gtest/gtest.h>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "tests/support/LogCapture.h"

namespace {

class GameServiceManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
    }
};

TEST_F(GameServiceManagerTest, EveryFacadeReadsTheOneTable) {
    const GameServiceManager screen;
    EXPECT_FALSE(AndroidLocalization::exists());
    EXPECT_EQ(screen.getLocalizedString("TXT__CHECKPOINT1_NAME"), "1.Green Gills");

    AndroidLocalization::I()->set("TXT__EXTRA", "shared");
    const GameServiceManager other;
    EXPECT_EQ(other.getLocalizedString("TXT__EXTRA"), "shared");
    EXPECT_EQ(screen.getLocalizedString("TXT__EXTRA"), "shared");
}

TEST_F(GameServiceManagerTest, MissingKeyGivesTheEmptyTextAndTheTablesWarning) {
    LogCapture log;
    EXPECT_EQ(GameServiceManager().getLocalizedString("TXT__CREDITS_Producer"), "");
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.texts()[2], "std::string AndroidLocalization::get no localization for TXT__CREDITS_Producer");
}

TEST_F(GameServiceManagerTest, TextsComeBackUnchanged) {
    const GameServiceManager facade;
    EXPECT_EQ(facade.getLocalizedString("TXT__MENU_USESTARS_POWERUP_SEASON_FALL_UPGRADE"),
              " Soak up the beauty of autumn!");
    EXPECT_EQ(facade.getLocalizedString("TXT__MODALMESSAGE_SHOPUNLOCKED_YOU_HAVE_UNLOCKED_THE_SHOP"),
              "YOU HAVE UNLOCKED \n THE SHOP!");
}

} // namespace
