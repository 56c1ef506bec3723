/*
 * Plays a whole continue offer: asking, paying from the wallet, buying missing stars through the
 * native prompt and the store, and ending by video or countdown. The tests supply the player's and
 * the store's answers. Each ended offer raises ContinueResult, which the fixture collects in
 * results, so its length shows how often an end was reported. Price and balance live in
 * singletons, so the order of calls within a test matters.
 */
#include "game/shop/ContinueController.h"

#include <climits>
#include <string>
#include <vector>

#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/Delegate.h"
#include "runtime/engine/Store.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UtilitySelection.h"

namespace {

class ContinueControllerTest : public ShopFixture {
protected:
    // An active tutorial makes an offer fail at once, so it is switched off for the tests that
    // need an offer to open.
    void SetUp() override {
        ShopFixture::SetUp();
        SessionController::I()->setTutorialActive(false);
        offer()->ContinueResult += event_handler(this, &ContinueControllerTest::result);
    }
    void TearDown() override {
        deleteUtilitySelection();
        delete SessionController::existing();
        ShopFixture::TearDown();
    }
    void result(bool continued) { results.push_back(continued); }
    static ContinueController* offer() { return ContinueController::I(); }
    static IngameValutaController* wallet() { return IngameValutaController::I(); }
    // Moves the balance through the wallet's own methods by the difference: from 0 to 300 it earns
    // 300, from 1000 to 300 it would spend 700.
    static void setBalance(int stars) {
        const int now = wallet()->getTotal();
        if (now > stars) EXPECT_TRUE(wallet()->ntf_spend(now - stars));
        else wallet()->ntf_earned(stars - now);
    }
    // The player's answer to the native prompt, delivered on the next frame.
    static void answer(bool yes) {
        GlobalEventController::I()->ntf_native_message_box_dismissed(yes);
        GlobalEventController::I()->update();
    }
    static void storeBought(const std::string& id) { StoreManager::Instance()->OnBuy({id, true}); }

    const LogCapture log;
    std::vector<bool> results;
};

TEST_F(ContinueControllerTest, APaidContinueDoublesTheNextPriceUntilAFreshRun) {
    setBalance(1000);
    EXPECT_EQ(offer()->getPrice(), 800);
    offer()->askUserToBuy();
    EXPECT_TRUE(offer()->active());
    offer()->ntf_userClickBuy();
    EXPECT_EQ(wallet()->getTotal(), 200);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(offer()->active());
    EXPECT_EQ(offer()->getNumTimesUsed(), 1);
    EXPECT_EQ(offer()->getPrice(), 1600);
    // Nothing after the end of an offer reports it again.
    offer()->ntf_messageCountdownDone();
    offer()->ntf_userClickBuy();
    EXPECT_EQ(results, std::vector<bool>{true});
    offer()->reset();
    EXPECT_EQ(offer()->getPrice(), 800);
    // A continue bought in the normal menu raises the price in the same way, without an offer
    // having been opened.
    offer()->ntf_continue_bought_from_normal_menu();
    EXPECT_EQ(offer()->getPrice(), 1600);
}

TEST_F(ContinueControllerTest, ThePriceStopsAtTheIntMaximum) {
    for (int used = 1; used <= 40; ++used) {
        offer()->ntf_continue_bought_from_normal_menu();
        // Worked in long long, since 800 << 21 is 1677721600 and still fits an int, while 800 <<
        // 22 is 3355443200 and does not. From 22 uses on the price must therefore stay at INT_MAX.
        const long long expected = used < 31 ? std::min<long long>(800LL << used, INT_MAX) : INT_MAX;
        ASSERT_EQ(offer()->getPrice(), expected) << used;
    }
}

// A damaged store's negative balance against the top price: the shortfall is more than an int holds.
TEST_F(ContinueControllerTest, AShortfallBeyondTheIntMaximumOffersTheLargestPackWithAWarning) {
    for (int used = 0; used < 31; ++used) offer()->ntf_continue_bought_from_normal_menu();
    ASSERT_EQ(offer()->getPrice(), INT_MAX);
    // The wallet reads its balance when it is created, so the old one has to go before the planted
    // -5 can count.
    delete IngameValutaController::existing();
    eng::Store::get()->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", -5);
    ASSERT_EQ(wallet()->getTotal(), -5);
    offer()->askUserToBuy();
    offer()->ntf_userClickBuy();
    EXPECT_EQ(offer()->getSkuToPush(), "stars_1000000");
    // 2147483647 - (-5) is 2147483652, five more than an int can hold.
    EXPECT_TRUE(log.contains("the missing stars 2147483652 are more than 2147483647")) << log.texts().back();
}

TEST_F(ContinueControllerTest, TheSmallestPackCoveringTheShortfallIsChosenInListOrder) {
    // The number in an id is not always the amount to compare with: 160001 already goes past
    // stars_500000, and a later test shows stars_1000000 crediting 999999. The last case is thus
    // one no pack covers, and the largest is still offered.
    const struct {
        int shortfall;
        const char* pack;
    } cases[] = {{0, "stars_2500"},          {500, "stars_2500"},          {2500, "stars_2500"},
                 {2501, "stars_10000"},      {12000, "stars_25000"},       {50000, "stars_50000"},
                 {50001, "stars_500000"},    {160001, "stars_1000000"},    {999999, "stars_1000000"},
                 {1000000, "stars_1000000"}};
    for (const auto& c : cases) {
        offer()->selectSkuToPush(c.shortfall);
        EXPECT_EQ(offer()->getSkuToPush(), c.pack) << c.shortfall;
    }
}

TEST_F(ContinueControllerTest, AShortBalanceBuysThePackThenPaysOnce) {
    setBalance(300);
    offer()->askUserToBuy();
    // The shortfall is 800 - 300 = 500, which the smallest pack covers.
    offer()->ntf_userClickBuy();
    EXPECT_EQ(offer()->getSkuToPush(), "stars_2500");
    EXPECT_TRUE(offer()->isIapInProcess());
    // A second tap while the prompt is up shows nothing more.
    offer()->ntf_userClickBuy();
    answer(true);
    // A stray second answer starts no second purchase.
    answer(true);
    EXPECT_EQ(StoreManager::Instance()->getRunningPurchases(), std::vector<std::string>{"stars_2500"});
    EXPECT_TRUE(results.empty());
    // Another product's answer leaves the offer waiting.
    StoreManager::Instance()->Buy("stars_10000");
    storeBought("stars_10000");
    EXPECT_EQ(wallet()->getTotal(), 300);
    EXPECT_TRUE(offer()->isIapInProcess());
    // Only the awaited pack completes the offer: its stars are credited and the price is taken in
    // the same step, 300 + 2500 - 800 = 2000.
    storeBought("stars_2500");
    EXPECT_EQ(wallet()->getTotal(), 300 + 2500 - 800);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(offer()->isIapInProcess());
    // The offer has stopped listening: the same pack bought elsewhere later is not credited by it.
    StoreManager::Instance()->Buy("stars_2500");
    storeBought("stars_2500");
    EXPECT_EQ(wallet()->getTotal(), 300 + 2500 - 800);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(ContinueControllerTest, NoOrACancelReturnsToTheDialogAndTheCountdownEndsIt) {
    setBalance(300);
    offer()->askUserToBuy();
    offer()->ntf_userClickBuy();
    answer(false);
    EXPECT_FALSE(offer()->isIapInProcess());
    EXPECT_TRUE(StoreManager::Instance()->getRunningPurchases().empty());
    offer()->ntf_userClickBuy();
    answer(true);
    // A cancel in the store, like a no to the prompt, ends the purchase but not the offer; it is
    // the countdown below that reports false.
    StoreManager::Instance()->OnCancel("stars_2500");
    EXPECT_FALSE(offer()->isIapInProcess());
    EXPECT_EQ(wallet()->getTotal(), 300);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(offer()->active());
    offer()->ntf_messageCountdownDone();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(offer()->active());
    // An answer without a prompt of the offer's own is ignored.
    answer(true);
    EXPECT_TRUE(StoreManager::Instance()->getRunningPurchases().empty());
}

TEST_F(ContinueControllerTest, TheLargestPackStillShortFailsAndKeepsTheStars) {
    setBalance(0);
    for (int i = 0; i < 11; ++i) offer()->ntf_continue_bought_from_normal_menu();
    // 1638400 stars, more than the largest pack can bring to an empty balance.
    ASSERT_EQ(offer()->getPrice(), 800 << 11);
    offer()->askUserToBuy();
    offer()->ntf_userClickBuy();
    EXPECT_EQ(offer()->getSkuToPush(), "stars_1000000");
    answer(true);
    storeBought("stars_1000000");
    EXPECT_EQ(results, std::vector<bool>{false});
    // The price is not taken, so the player keeps what was bought.
    EXPECT_EQ(wallet()->getTotal(), 999999);
    EXPECT_TRUE(log.contains("user did not buy enough stars"));
}

TEST_F(ContinueControllerTest, AnOfferThatMayNotBeMadeFailsAtOnceOutsideTheAdventMode) {
    SessionController::I()->setTutorialActive(true);
    setBalance(1000);
    offer()->askUserToBuy();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(offer()->active());
    // The tutorial is still active; with the advent mode on, the same offer opens all the same.
    XmasController::I()->setActive(true);
    offer()->askUserToBuy();
    EXPECT_TRUE(offer()->active());
    offer()->ntf_userClickBuy();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(ContinueControllerTest, AVideoEndsTheOfferAsASuccessOnlyWhileItRuns) {
    setBalance(0);
    // No video was asked for: its end changes nothing.
    offer()->askUserToBuy();
    AdController::I()->ntf_video_done(true);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(offer()->show_watch_video_get_free_continue());
    offer()->ntf_userWannaWatchVideo();
    EXPECT_TRUE(offer()->isVideoShowing());
    // The end of a requested video counts as a success even when it is reported with false.
    AdController::I()->ntf_video_done(false);
    EXPECT_FALSE(offer()->isVideoShowing());
    EXPECT_EQ(results, std::vector<bool>{true});
    AdController::I()->ntf_video_done(true);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(ContinueControllerTest, ANegativeCountdownSettingOffersNothing) {
    // 5000 stars would cover the price of 800, so the refusal comes from the countdown setting
    // alone.
    setBalance(5000);
    ServerInfo::I()->ntfInfoFetched_continueSettingSecCountdown(-1);
    EXPECT_FALSE(offer()->possibleToBuy());
    offer()->askUserToBuy();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(wallet()->getTotal(), 5000);
}

} // namespace
