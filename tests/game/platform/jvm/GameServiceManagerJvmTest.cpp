#include "game/platform/GameServiceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/ServerInfo.h"
#include "game/services/AdController.h"
#include "game/services/FlurryController.h"
#include "game/shop/StoreManager.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/support/LogCapture.h"
#include "tests/support/CommonSingletons.h"

// The facade's forwards, as the stand-in activity records them.
namespace {

using Lines = std::vector<std::string>;

class GameServiceManagerJvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        activity.reset();
        JavaTestVM::takeOutput();
    }
    // The VM's output is checked after most singletons are gone, so JNI warnings raised while they
    // are destroyed count as failures too.
    void TearDown() override {
        delete StoreManager::existing();
        delete ServerInfo::existing();
        delete AdController::existing();
        delete FlurryController::existing();
        delete AndroidLocalization::existing();
        delete AndroidCommunication::existing();
        delete AndroidUtility::existing();
        delete UtilityController::existing();
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
        deleteCommonSingletons();
    }

    StandInActivity activity;
    GameServiceManager facade;
};

// The price must be asked before the prompt is shown, since the prompt contains it; the comparison
// of whole lists also fixes that order and rules out further calls.
TEST_F(GameServiceManagerJvmTest, TheBuyPromptQuotesBothAmountsAndTheStoresPrice) {
    struct Case {
        int missing;
        const char* productId;
        const char* price;
        const char* prompt;
    };
    // The rows cover grouping of thousands (999 stays as it is, 1234567 becomes 1,234,567), an
    // empty and a null price, which both end the text after "for ", and a price with a percent
    // sign, which must come through literally. The amount bought is not read from the digits of
    // the id: stars_500000 is quoted as 160,000. The price literals are split after the escape
    // because a hex escape takes in every hex digit that follows, here the 1 of 1.99.
    const Case cases[] = {
        {1200, "stars_2500", "\xE2\x82\xAC" "1.99",
         "You need 1,200 more Stars to complete your purchase. Buy 2,500 for \xE2\x82\xAC" "1.99"},
        {999, "stars_10000", "", "You need 999 more Stars to complete your purchase. Buy 10,000 for "},
        // A product the store does not know: Java answers null.
        {1234567, "stars_1000000", nullptr,
         "You need 1,234,567 more Stars to complete your purchase. Buy 999,999 for "},
        {40, "stars_500000", "100%s", "You need 40 more Stars to complete your purchase. Buy 160,000 for 100%s"},
    };
    for (const Case& c : cases) {
        const LogCapture log;
        if (c.price) activity.setPrice(c.productId, c.price);
        facade.request_show_ios_buy_message(c.missing, c.productId);
        EXPECT_EQ(activity.takeCalls(),
                  (Lines{std::string("getSkuPriceStr(") + c.productId + ")",
                         std::string("showNativeMessageBox(") + c.prompt + ")"}));
    }
}

TEST_F(GameServiceManagerJvmTest, AnUnknownPackShowsNothingBeyondTheWarning) {
    // Created before the capture begins, so that whatever its creation logs is not part of the
    // captured lines.
    ServerInfo::I();
    LogCapture log;
    facade.request_show_ios_buy_message(1200, "stars_5000");
    // Not even the price is asked: the pack has to be known before Java is called at all.
    EXPECT_TRUE(activity.takeCalls().empty());
    EXPECT_TRUE(log.contains("ServerInfo::getIapInfono iap info from server"));
}

// Each row pairs a call with the single entry it must leave, so an additional Java call fails as
// surely as a wrong one. Arguments Java does not receive show here as well: the board name is
// dropped and only the score 4711 goes on, and the flag of PostOnFaceBook changes nothing in the
// record. Of the four timeframes, only 2 turns into false.
TEST_F(GameServiceManagerJvmTest, EveryForwardReachesItsJavaMethod) {
    struct Case {
        std::function<void(GameServiceManager&)> call;
        std::string recorded;
    };
    using G = GameServiceManager;
    const std::string social = std::string("invokeBrowser(") + G::SocialPageAddress + ")";
    const Case cases[] = {
        {[](G& g) { g.ShowAchievements(); }, "showAchievements()"},
        {[](G& g) { g.ShowLeaderBoards(static_cast<G::LeaderboardTimeframe>(0)); }, "showLeaderboards(true)"},
        {[](G& g) { g.ShowLeaderBoards(static_cast<G::LeaderboardTimeframe>(1)); }, "showLeaderboards(true)"},
        {[](G& g) { g.ShowLeaderBoards(static_cast<G::LeaderboardTimeframe>(2)); }, "showLeaderboards(false)"},
        {[](G& g) { g.ShowLeaderBoards(static_cast<G::LeaderboardTimeframe>(3)); }, "showLeaderboards(true)"},
        {[](G& g) { g.ShowMoreGames(); }, "request_show_more_apps()"},
        {[](G& g) { g.ShowChartBoost(); }, "request_show_more_apps()"},
        {[](G& g) { g.UnlockAchievement("ach_first_rank"); }, "invokeAchievement(ach_first_rank)"},
        {[](G& g) { g.ApplyScore("board_weekly", 4711); }, "invokeScore(4711)"},
        {[](G& g) { g.LikeOnFacebook(); }, social},
        {[](G& g) { g.ShowFacebook(); }, social},
        {[](G& g) { g.ShowTwitter(); }, std::string("invokeBrowser(") + G::MicroblogPageAddress + ")"},
        {[](G& g) { g.PostOnFaceBook("I swam 812 m", true); }, "postOnFacebook(I swam 812 m)"},
        {[](G& g) { g.PostOnFaceBook("I swam 9 m", false); }, "postOnFacebook(I swam 9 m)"},
        {[](G& g) { g.PostOnTwitter("812 m!"); }, "postOnTwitter(812 m!)"},
        {[](G& g) { g.ShowOffers(); }, "launchOfferWall()"},
    };
    for (const Case& c : cases) {
        const LogCapture log;
        c.call(facade);
        EXPECT_EQ(activity.takeCalls(), Lines{c.recorded});
    }
    // If the two addresses were equal, the table could not tell a forward that opens the wrong
    // page.
    EXPECT_NE(std::string(G::SocialPageAddress), G::MicroblogPageAddress);
}

// With the device offline the facade still answers true, so code that needs the real state has to
// ask the utility. The two recorded questions at the end show that the utility asks Java each time
// and does not keep the first answer.
TEST_F(GameServiceManagerJvmTest, TheFacadesOnlineTestNeverAsksJavaWhileTheUtilitysDoes) {
    const LogCapture log;
    activity.setOnline(false);
    EXPECT_TRUE(facade.IsOnline());
    EXPECT_TRUE(activity.takeCalls().empty());
    EXPECT_FALSE(AndroidUtility::I()->isOnline());
    activity.setOnline(true);
    EXPECT_TRUE(AndroidUtility::I()->isOnline());
    EXPECT_EQ(activity.takeCalls(), (Lines{"isOnline()", "isOnline()"}));
}

TEST_F(GameServiceManagerJvmTest, HooksOfOtherPlatformsCallNothing) {
    LogCapture log;
    std::map<std::string, std::string> attributes = {{"KEY", "VALUE"}};
    facade.flurry_track_event("RUN");
    facade.flurry_track_event_with_attribute("RUN", "KEY", "VALUE");
    facade.flurry_track_event_with_attributes("RUN", attributes);
    facade.InvokeAppIRater();
    facade.SavePngFileToPhotoRoll("wallpaper.png");
    facade.CheckStartup();
    facade.MobileAppTrackingEvent();
    facade.MobileAppTrackingGameOpen();
    facade.MobileAppTrackingGameClose();
    facade.test();
    facade.request_show_ios_message("a", "b", "c", "d");
    EXPECT_FALSE(facade.GameCenterInitializationDone());
    EXPECT_FALSE(facade.IsExternalMusicPlaying());
    EXPECT_TRUE(activity.takeCalls().empty());
    EXPECT_TRUE(log.lines().empty());
    // The map is handed over by name, so its size is checked to show that the hook left it as it
    // was.
    EXPECT_EQ(attributes.size(), 1u);
}

} // namespace
