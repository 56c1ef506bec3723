/*
 * Checks that GameServiceManager is a thin front for shared objects: texts come from
 * AndroidLocalization, the version from AndroidUtility, and post results go on to
 * FacebookController. Separate instances therefore give the same answers, while each keeps its own
 * ServiceEvent subscribers. Analytics events go no further than an optional watcher that is shared
 * by all instances.
 */
#include "game/platform/GameServiceManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/FacebookController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "tests/support/LogCapture.h"

namespace {

// There is no SetUp: the singletons appear when a test first needs them, which lets tests check
// that some are not created at all. Deleting them afterwards brings back the starting values, such
// as the "Unknown" version.
class GameServiceManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete FacebookController::existing();
        delete AndroidCommunication::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
    }
};

TEST_F(GameServiceManagerTest, EveryFacadeReadsTheOneTable) {
    const GameServiceManager screen;
    EXPECT_FALSE(AndroidLocalization::exists());
    EXPECT_EQ(screen.getLocalizedString("TXT__CHECKPOINT1_NAME"), "1.Green Gills");

    // The entry is added after screen was built and had already looked up a text. That it still
    // finds the entry shows that lookups go to the live table and not to a copy.
    AndroidLocalization::I()->set("TXT__EXTRA", "shared");
    const GameServiceManager other;
    EXPECT_EQ(other.getLocalizedString("TXT__EXTRA"), "shared");
    EXPECT_EQ(screen.getLocalizedString("TXT__EXTRA"), "shared");
}

TEST_F(GameServiceManagerTest, MissingKeyGivesTheEmptyTextAndTheTablesWarning) {
    LogCapture log;
    EXPECT_EQ(GameServiceManager().getLocalizedString("TXT__CREDITS_Producer"), "");
    // Guards the index below. The warning is the third of the four lines; the other three are not
    // compared.
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.texts()[2], "std::string AndroidLocalization::get no localization for TXT__CREDITS_Producer");
}

// The samples have a leading space and a line break with spaces around it, which would be lost if
// the facade trimmed or tidied the text.
TEST_F(GameServiceManagerTest, TextsComeBackUnchanged) {
    const GameServiceManager facade;
    EXPECT_EQ(facade.getLocalizedString("TXT__MENU_USESTARS_POWERUP_SEASON_FALL_UPGRADE"),
              " Soak up the beauty of autumn!");
    EXPECT_EQ(facade.getLocalizedString("TXT__MODALMESSAGE_SHOPUNLOCKED_YOU_HAVE_UNLOCKED_THE_SHOP"),
              "YOU HAVE UNLOCKED \n THE SHOP!");
}

TEST_F(GameServiceManagerTest, AnalyticsEventsEndInTheFacade) {
    LogCapture log;
    std::vector<GameServiceManager::AnalyticsEvent> seen;
    // The watcher holds a reference to the local vector and is not tied to a facade instance, so
    // it must be removed before the vector goes out of scope. The reset comes ahead of the ASSERT,
    // which could leave the test early.
    GameServiceManager::setAnalyticsWatcher(
        [&seen](const GameServiceManager::AnalyticsEvent& e) { seen.push_back(e); });
    GameServiceManager facade;
    facade.flurry_track_event("TAPJOY_OFFERWALL");
    facade.flurry_track_event_with_attribute("SHARE", "SHARE", "FACEBOOK SCORE");
    GameServiceManager::setAnalyticsWatcher(nullptr);
    facade.flurry_track_event("unwatched");
    facade.flurry_track_event_with_attribute("IAP", "RETRY", "stars_2500");

    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(AndroidUtility::exists());
    // Four events were sent but only the two sent while watched are seen. The empty log and the
    // absent AndroidUtility show that neither kind is passed on to the game's logging route.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].event, "TAPJOY_OFFERWALL");
    EXPECT_FALSE(seen[0].hasAttribute);
    EXPECT_EQ(seen[1].event, "SHARE");
    EXPECT_TRUE(seen[1].hasAttribute);
    EXPECT_EQ(seen[1].key, "SHARE");
    EXPECT_EQ(seen[1].value, "FACEBOOK SCORE");
}

// Counts how often each event is heard. The handlers ignore the sender, but their parameter type
// has to match the event's.
struct Count {
    int facade = 0;
    int succeeded = 0;
    int communicating = 0;
    void heardFacade(GameServiceManager*) { ++facade; }
    void heardSucceeded(FacebookController*) { ++succeeded; }
    void heardCommunicating(FacebookController*) { ++communicating; }
};

// Neither copying nor assigning carries subscribers over, so a handler is not called for a facade
// it never subscribed to. The original keeps its one.
TEST_F(GameServiceManagerTest, ACopyHasItsOwnEmptyEvent) {
    Count count;
    GameServiceManager original;
    original.ServiceEvent += event_handler(&count, &Count::heardFacade);
    const GameServiceManager copy(original);
    GameServiceManager assigned;
    assigned = original;
    EXPECT_EQ(copy.ServiceEvent.Count(), 0);
    EXPECT_EQ(assigned.ServiceEvent.Count(), 0);
    EXPECT_EQ(original.ServiceEvent.Count(), 1);
}

TEST_F(GameServiceManagerTest, TheVersionIsTheUtilitysText) {
    const GameServiceManager facade;
    EXPECT_EQ(facade.getAppVersion(), "Unknown");
    // The same facade gives the new text at once, so the version is read on each call. The two
    // escaped bytes form one UTF-8 character and must come back unaltered.
    AndroidUtility::I()->setVersionNumer("3.2 \xCE\xB2");
    EXPECT_EQ(facade.getAppVersion(), "3.2 \xCE\xB2");
}

TEST_F(GameServiceManagerTest, PostResultsEndThePostingAndOnlyACompletionSucceeds) {
    Count count;
    FacebookController* social = FacebookController::Instance();
    social->PostSucceeded += event_handler(&count, &Count::heardSucceeded);
    social->IsCommunicating.Changed += event_handler(&count, &Count::heardCommunicating);
    GameServiceManager facade;
    // Writing through GetValue() sets the flag without raising Changed. The final count of 2 thus
    // comes only from the two results clearing it; with the writes included it would be 4.
    social->IsCommunicating.GetValue() = true;
    facade.PostOnFaceBookFailed(7);
    EXPECT_FALSE(social->IsCommunicating);
    EXPECT_EQ(count.succeeded, 0);
    social->IsCommunicating.GetValue() = true;
    // Both results carry the same number, 7, so it is the method called that decides whether
    // PostSucceeded is raised.
    facade.PostOnFaceBookCompleted(7);
    EXPECT_FALSE(social->IsCommunicating);
    EXPECT_EQ(count.succeeded, 1);
    EXPECT_EQ(count.communicating, 2);
}

} // namespace
