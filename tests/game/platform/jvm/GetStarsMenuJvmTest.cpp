#include "game/shop/GetStarsMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/ModalViewMessageController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/services/AdController.h"
#include "game/services/FacebookController.h"
#include "game/shop/ShopDef.h"
#include "game/shop/ShopStarsItem.h"
#include "libs/GuiSystem2/VXButton.h"
#include "tests/game/platform/jvm/JavaTestVM.h"
#include "tests/game/platform/jvm/StandInActivity.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShopPageSingletons.h"
#include "tests/support/UtilitySelection.h"

// The get-stars page online, its store and video through the real Java activity.
namespace {

using Lines = std::vector<std::string>;

class GetStarsMenuJvmTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        activity.reset();
        activity.setOnline(true);
        JavaTestVM::takeOutput();
        ShopDef::I()->setup();
    }
    // The page goes before the singletons it works with. Standard output is captured and dropped
    // because the deletions may print, and the VM's own output is checked once everything is gone.
    void TearDown() override {
        const LogCapture quiet;
        delete page;
        testing::internal::CaptureStdout();
        deleteUtilitySelection();
        deleteShopPageSingletons();
        testing::internal::GetCapturedStdout();
        RunFixture::TearDown();
        EXPECT_EQ(JavaTestVM::takeOutput(), "");
    }

    // Creates the page, hangs its holder under the GUI root and activates it, dropping what the
    // constructor prints. The fixture owns the result through the page member, so a test may call
    // this only once; a second call would lose the first page.
    GetStarsMenu* build() {
        testing::internal::CaptureStdout();
        page = new GetStarsMenu(MenuItem::MENU_GET_STARS);
        testing::internal::GetCapturedStdout();
        page->getHolder()->Parent = guiRoot();
        page->activate();
        return page;
    }
    // A video of the video campaign is cached at the network the video list asks.
    void makeVideoReady() {
        testing::internal::CaptureStdout();
        AdController::I()->ntf_server_info____setPriority(AD_CAMPAIGN::VIDEO, AD_SERVICE::CHARTBOOST, 5);
        testing::internal::GetCapturedStdout();
        activity.setAdCached(AD_CAMPAIGN::VIDEO, true);
    }
    // Finds the nth row, counted from 0, among those selling the product. The count goes down only
    // on a matching id, because the right side of the && is skipped otherwise: with nth 1 the
    // first match lowers it to 0 and the second is returned. If none is found the test is marked
    // as failed and null comes back, which click() would dereference.
    ShopStarsItem* rowOf(const std::string& productId, size_t nth = 0) {
        for (ShopStarsItem* r : page->getRows())
            if (page->offerOf(r)->productId == productId && nth-- == 0) return r;
        ADD_FAILURE() << "no row " << productId;
        return nullptr;
    }
    // Taps whichever of the row's two buttons is showing, so tests need not know whether a row is
    // bought or claimed. The event is raised directly, without a touch position.
    static void click(ShopStarsItem* r) {
        VXButton* shown = r->getBuyButton()->Visible() ? r->getBuyButton() : r->getGetButton();
        GUIControl::EventData data;
        data.sender = shown;
        shown->InvokeEvent(&shown->Click, &data);
    }
    // True only if both buttons of every row are enabled. A false result therefore means that at
    // least one button is off, not that all are.
    static bool rowsEnabled(GetStarsMenu* p) {
        for (ShopStarsItem* r : p->getRows())
            if (!r->getBuyButton()->Enabled() || !r->getGetButton()->Enabled()) return false;
        return true;
    }
    static int wallet() { return IngameValutaController::I()->getTotal(); }

    StandInActivity activity;
    GetStarsMenu* page = nullptr;
};

TEST_F(GetStarsMenuJvmTest, EachPackBoughtHereCreditsThisPagesAmountOnce) {
    activity.setAnswerPurchases(true);
    build();
    // The amounts belong to this page and differ from the number in the id: stars_2500 credits
    // 1500 here.
    const struct {
        const char* id;
        int stars;
    } packs[] = {{"stars_2500", 1500},   {"stars_10000", 3500},    {"stars_25000", 9000},
                 {"stars_50000", 20000}, {"stars_500000", 125000}, {"stars_1000000", 275000}};
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.id);
        const int before = wallet();
        testing::internal::CaptureStdout();
        click(rowOf(pack.id));
        const std::string out = testing::internal::GetCapturedStdout();
        // rfind with position 0 matches only at the start, so the unload message has to be the
        // first thing printed.
        EXPECT_EQ(out.rfind(" Unload Atlasses to release memory for IAP\n", 0), 0u) << out;
        EXPECT_EQ(wallet() - before, pack.stars);
        EXPECT_FALSE(page->isPurchaseRunning());
        EXPECT_TRUE(rowsEnabled(page));
        // The answer came while the tap was still being handled, so the store already has nothing
        // running.
        EXPECT_TRUE(StoreManager::I()->getRunningPurchases().empty());
    }
    // The record was not emptied during the loop and holds the calls of all six taps; one entry
    // for the first pack shows that later taps did not buy it again.
    const Lines calls = activity.takeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "invokeBuy(stars_2500)"), 1);
}

TEST_F(GetStarsMenuJvmTest, RowsAreDisabledWhileAPurchaseRunsAndEnabledAfterItsAnswer) {
    activity.setPrice("stars_25000", "$9.99");
    build();
    EXPECT_EQ(rowOf("stars_25000")->getPriceText(), "$9.99");
    EXPECT_EQ(rowOf("stars_250", 0)->getPriceText(), "") << "the offer wall shows the store's price for its id";
    // Both unsuccessful answers are tried through member pointers and must lead to the same state:
    // rows enabled again and nothing credited.
    const struct {
        const char* name;
        void (StoreManager::*answer)(std::string);
        int credited;
    } answers[] = {{"failed", &StoreManager::OnFail, 0}, {"cancelled", &StoreManager::OnCancel, 0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        testing::internal::CaptureStdout();
        click(rowOf("stars_25000"));
        // The second tap comes while the first purchase is open and must not reach the store.
        click(rowOf("stars_2500"));
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(page->isPurchaseRunning());
        EXPECT_FALSE(rowsEnabled(page));
        EXPECT_EQ(StoreManager::I()->getRunningPurchases(), Lines{"stars_25000"}) << "one purchase at a time";
        (StoreManager::I()->*a.answer)("stars_25000");
        EXPECT_FALSE(page->isPurchaseRunning());
        EXPECT_TRUE(rowsEnabled(page));
        EXPECT_EQ(wallet(), a.credited);
    }
    // After a failure and a cancel the same pack can still be bought, and the wallet then holds
    // exactly its 9000.
    testing::internal::CaptureStdout();
    click(rowOf("stars_25000"));
    testing::internal::GetCapturedStdout();
    StoreManager::I()->OnBuy({"stars_25000", true});
    EXPECT_EQ(wallet(), 9000);
    EXPECT_TRUE(rowsEnabled(page));
}

TEST_F(GetStarsMenuJvmTest, APackBoughtByTheContinueOfferIsNotCreditedHere) {
    build();
    testing::internal::CaptureStdout();
    click(rowOf("stars_10000"));
    testing::internal::GetCapturedStdout();
    // The continue offer buys a pack of its own meanwhile; its answer is the offer's, not this page's.
    StoreManager::I()->Buy("stars_2500");
    // The store reports a success for stars_2500 while the page waits for stars_10000. The page
    // has to compare ids, or it would credit the wrong pack and stop waiting.
    StoreManager::I()->OnBuy({"stars_2500", true});
    EXPECT_EQ(wallet(), 0);
    EXPECT_TRUE(page->isPurchaseRunning()) << "still waiting for its own pack";
    StoreManager::I()->OnBuy({"stars_10000", true});
    EXPECT_EQ(wallet(), 3500);
    StoreManager::I()->OnBuy({"stars_10000", true});
    EXPECT_EQ(wallet(), 3500) << "a repeated answer is refused by the store";
}

TEST_F(GetStarsMenuJvmTest, AStoreOfflineAtATapShowsTheCoverAndStartsNoPurchase) {
    build();
    // The device is online, but the store has lost its connection.
    StoreManager::I()->IsOnline = false;
    // Detaches the cover first, so that finding it under the box afterwards proves the tap put it
    // there.
    page->getOfflineOverlay()->Parent = nullptr;
    click(rowOf("stars_2500"));
    EXPECT_EQ(page->getOfflineOverlay()->Parent(), page->getBox());
    EXPECT_TRUE(StoreManager::I()->getRunningPurchases().empty());
    EXPECT_FALSE(page->isPurchaseRunning());
    EXPECT_FALSE(rowsEnabled(page)) << "the rows wait for the page to be activated again";
    page->activate();
    EXPECT_TRUE(rowsEnabled(page));
}

// The video is made available before the page is built. The size check guards the fixed row index,
// since rows[2] is read without a search.
TEST_F(GetStarsMenuJvmTest, TheVideoRowCreditsTwoHundredFiftyOnceAfterItsOwnClick) {
    makeVideoReady();
    build();
    ASSERT_EQ(page->getRows().size(), 10u);
    ShopStarsItem* video = page->getRows()[2];
    EXPECT_EQ(video->getText1(), "Watch a cool video and get free stars");
    EXPECT_EQ(video->getPriceText(), "Free");
    activity.takeCalls();
    click(video);
    const Lines calls = activity.takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "chartboost_show_campaign(2)"), calls.end());
    testing::internal::CaptureStdout();
    AdController::I()->ntf_video_done(false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "done watching video -> get free stars: 250\n");
    EXPECT_EQ(wallet(), 250) << "whatever the event's flag says";
    // The first event used up the tap's claim to a reward, so a second one pays nothing even with
    // its flag set.
    AdController::I()->ntf_video_done(true);
    EXPECT_EQ(wallet(), 250);
}

// The tap itself pays nothing that is checked here; the grant is read after the app regains focus.
// The two rows are separate, so following after liking brings the wallet from 500 to 1000.
TEST_F(GetStarsMenuJvmTest, TheLikeRowOpensThePageAndTheReturnGrantsFiveHundred) {
    build();
    activity.takeCalls();
    click(page->getLikeRow());
    EXPECT_FALSE(activity.takeCalls().empty());
    FacebookController::I()->AppGotFocus();
    EXPECT_EQ(wallet(), 500);
    EXPECT_EQ(page->getLikeRow()->getText1(), "Thanks");
    EXPECT_TRUE(page->getLikeRow()->getGotItMark()->Visible());
    click(page->getFollowRow());
    FacebookController::I()->AppGotFocus();
    EXPECT_EQ(wallet(), 1000);
    EXPECT_TRUE(page->getFollowRow()->getGotItMark()->Visible());
    EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::NONE);
}

} // namespace
