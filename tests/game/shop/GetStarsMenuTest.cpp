/*
 * Builds the get-stars page and checks its rows, its credits and its behaviour when offline. The
 * page keeps a list of offers and makes the rows when it is built; clicks, store answers and like
 * or follow events then act on those rows and on the wallet. The tests raise these events
 * themselves, on the shared singletons the page listens to. What an event credits depends on the
 * state behind it, so several tests check that an event the page did not ask for leaves the wallet
 * alone.
 */
#include "game/shop/GetStarsMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/AdController.h"
#include "game/services/FacebookController.h"
#include "game/shop/ShopStarsItem.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/ScrollPanel.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/shop/ShopPageFixture.h"

// The get-stars page without Java: no video ready, nobody online, store answers given by the test.
namespace {

class GetStarsMenuTest : public ShopPageFixture<GetStarsMenu, MenuItem::MENU_GET_STARS> {
protected:
    void SetUp() override {
        ShopPageFixture::SetUp();
        // Set before a test calls build, so that the page starts with its list and not with the
        // offline cover.
        StoreManager::I()->IsOnline = true;
    }
    ShopStarsItem* rowOf(const std::string& description) {
        for (ShopStarsItem* r : page->getRows())
            if (r->getText1() == description) return r;
        ADD_FAILURE() << "no row " << description;
        return nullptr;
    }
    // A row shows either its buy or its get button, and the hidden one says nothing about the row.
    // A row showing neither, such as a got-it row, counts as not usable.
    static bool shownButtonUsable(ShopStarsItem* r) {
        VXButton* shown = r->getBuyButton()->Visible() ? r->getBuyButton() : r->getGetButton();
        return shown->Visible() && shown->Enabled();
    }
    // What a store answer for that product credits here, with the purchase started elsewhere.
    int creditedByStrayAnswer(const std::string& productId) {
        const int before = wallet();
        StoreManager::I()->Buy(productId);
        StoreManager::I()->OnBuy({productId, true});
        return wallet() - before;
    }
};

TEST_F(GetStarsMenuTest, WithoutAVideoNineRowsWhoseBackgroundsFollowTheOfferIndex) {
    build();
    struct Row {
        const char* amount;
        const char* price;
        const char* description;
        const char* icon;
        const char* background;
        bool buyButton;
    };
    const char* tovik = "score menu/box_tovik";
    const char* beige = "score menu/box_beige";
    // The video offer has no row but keeps its place at index 2, and backgrounds alternate by that
    // index: even is beige, odd is tovik. So the follow row (1) and the free-stars row (3) are
    // both tovik, side by side.
    const Row expected[] = {
        {"500", "Free", "Like us on Facebook", "get stars menu/get-stars_icon_0005", beige, false},
        {"500", "Free", "Follow us on Twitter", "get stars menu/get-stars_icon_00010", tovik, false},
        {"FREE", "", "Earn lots of Stars for FREE!", "get stars menu/get-stars_icon_0008", tovik, false},
        {"1.5K", "", "This handful of stars will get you going", "get stars menu/get stars_icon_0003", beige, true},
        {"3.5K", "", "Go on a shopping spree!", "get stars menu/get stars_icon_0002", tovik, true},
        {"9K", "", "Things are going to be REALLY fun!", "get stars menu/get stars_icon_0001", beige, true},
        {"20K", "", "Just rob the shop will ya!", "get stars menu/get-stars_icon_0004", tovik, true},
        {"125K", "", "Here are the shop keys. You own it.", "get stars menu/get stars_icon_0005", beige, true},
        {"275K", "", "Tovik sends his personal thanks!", "get stars menu/get stars_icon_0006", tovik, true},
    };
    ASSERT_EQ(page->getRows().size(), std::size(expected));
    EXPECT_EQ(page->getItems().GetItems().size(), 10u) << "the video offer stays in the list";
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].description);
        ShopStarsItem* r = page->getRows()[i];
        EXPECT_EQ(r->getAmount(), expected[i].amount);
        EXPECT_EQ(r->getPriceText(), expected[i].price) << "the store knows no price without Java";
        EXPECT_EQ(r->getText1(), expected[i].description);
        EXPECT_EQ(r->getIcon()->TextureBox(), sprite(expected[i].icon));
        EXPECT_EQ(r->getBackground()->TextureBox(), hardEdge(expected[i].background));
        EXPECT_EQ(r->getBuyButton()->Visible(), expected[i].buyButton);
        EXPECT_EQ(r->getGetButton()->Visible(), !expected[i].buyButton);
        EXPECT_FALSE(r->getGotItMark()->Visible());
    }
    EXPECT_EQ(page->getLikeRow(), page->getRows()[0]);
    EXPECT_EQ(page->getFollowRow(), page->getRows()[1]);
}

TEST_F(GetStarsMenuTest, AnOfferAddedAfterTheBuildJoinsTheListButGetsNoRow) {
    build();
    // Rows are made during the build, so the list grows from 10 to 11 while the rows stay at 9.
    page->add_iap_item("stars_77", "77", "Seventy-seven", 77, "get stars menu/get stars_icon_0001");
    const std::vector<StoreItemManager::Item>& items = page->getItems().GetItems();
    ASSERT_EQ(items.size(), 11u);
    const StoreItemManager::Item& added = items.back();
    EXPECT_EQ(added.productId, "stars_77");
    EXPECT_EQ(added.amountLabel, "77");
    EXPECT_EQ(added.description, "Seventy-seven");
    EXPECT_EQ(added.stars, 77);
    EXPECT_EQ(added.icon, "get stars menu/get stars_icon_0001");
    EXPECT_EQ(page->getRows().size(), 9u);
}

TEST_F(GetStarsMenuTest, CreditingAnOfferByItsIdGivesThisPagesAmount) {
    build();
    // The ids do not tell the amount: stars_2500 gives 1500 here and stars_1000000 gives 275000.
    // stars_250 credits nothing and prints no error, unlike stars_77, which the page's list does
    // not hold.
    const struct {
        const char* id;
        int stars;
    } cases[] = {{"stars_2500", 1500},    {"stars_10000", 3500},   {"stars_25000", 9000},
                 {"stars_50000", 20000},  {"stars_500000", 125000}, {"stars_1000000", 275000},
                 {"stars_500", 500},      {"stars_250", 0},        {"stars_77", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int before = wallet();
        testing::internal::CaptureStdout();
        // Called directly, so the store and its running purchases play no part.
        page->StarsBought(c.id);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(wallet() - before, c.stars);
        // Both sides are truth values: the error line must be printed for stars_77 and for no
        // other id here.
        EXPECT_EQ(out == "No matching store item found for bought store id, error!\n",
                  std::string(c.id) == "stars_77");
    }
}

TEST_F(GetStarsMenuTest, StoreAnswersForPurchasesThisPageDidNotStartCreditNothing) {
    build();
    for (const char* id : {"stars_2500", "stars_1000000", "stars_500", "stars_250", "stars_77"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(creditedByStrayAnswer(id), 0);
    }
    page->deActivate();
    StoreManager::I()->Buy("stars_2500");
    // The failed product is the one sold in row 3, so the product id alone must not make the page
    // react.
    StoreManager::I()->OnFail("stars_2500");
    EXPECT_FALSE(page->getRows()[3]->getBuyButton()->Enabled()) << "a failure elsewhere ends no purchase here";
}

TEST_F(GetStarsMenuTest, OfflineEveryRowOpensTheNeedInternetMessage) {
    build();
    page->activate();
    for (ShopStarsItem* r : page->getRows()) {
        SCOPED_TRACE(r->getText1());
        // The previous row's message is removed first, so that each click has to open its own.
        ModalViewMessageController::I()->request_delete();
        log.clear();
        GUIControl::EventData data;
        VXButton* shown = r->getBuyButton()->Visible() ? r->getBuyButton() : r->getGetButton();
        data.sender = shown;
        // The store is set online by SetUp, yet the click is refused: the message does not depend
        // on IsOnline alone.
        shown->Click(&data);
        EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::YOU_NEED_INTERNET);
        EXPECT_FALSE(page->isPurchaseRunning());
        EXPECT_TRUE(shownButtonUsable(r)) << "nothing else happens";
    }
    EXPECT_TRUE(StoreManager::I()->getRunningPurchases().empty());
    EXPECT_EQ(wallet(), 0);
}

TEST_F(GetStarsMenuTest, AStoreOfflineShowsTheCoverAndHidesTheList) {
    StoreManager::I()->IsOnline = false;
    build();
    GUIControl* cover = page->getOfflineOverlay();
    EXPECT_EQ(cover->Parent(), page->getBox());
    EXPECT_EQ(cover->Size(), page->getBox()->Size());
    EXPECT_EQ(cover->Colour(), GUIColour(0.f, 0.f, 0.f, 0.5f));
    EXPECT_FALSE(page->getScrollPanel()->getHolder()->Visible());
    ASSERT_NE(page->getOfflineLabel(), nullptr);
    EXPECT_EQ(textsUnder(cover), std::vector<std::string>{"no internet connection"});
    VXGuiLabel* label = page->getOfflineLabel();

    // Assigning IsOnline moves the cover at once, with no update call between. The cover is
    // detached and not deleted, since the same pointer is attached again below.
    StoreManager::I()->IsOnline = true;
    EXPECT_EQ(cover->Parent(), nullptr);
    EXPECT_TRUE(page->getScrollPanel()->getHolder()->Visible());
    StoreManager::I()->IsOnline = false;
    EXPECT_EQ(cover->Parent(), page->getBox());
    EXPECT_EQ(page->getOfflineLabel(), label) << "the label is made once";
}

TEST_F(GetStarsMenuTest, ALikeOrFollowGrantedCreditsFiveHundredOnlyWhileItsStateIsTrue) {
    build();
    FacebookController* facebook = FacebookController::I();
    // Raising the event is not enough: the page looks at Liked and Following, which are still
    // false.
    facebook->LikeGranted(facebook);
    facebook->FollowGranted(facebook);
    EXPECT_EQ(wallet(), 0) << "neither liked nor following";

    facebook->Liked = true;
    facebook->LikeGranted(facebook);
    EXPECT_EQ(wallet(), 500);
    // Only the row concerned turns into a got-it row; the follow row keeps its text until its own
    // event.
    ShopStarsItem* like = page->getLikeRow();
    EXPECT_EQ(like->getText1(), "Thanks");
    EXPECT_EQ(like->getAmount(), "0");
    EXPECT_TRUE(like->getGotItMark()->Visible());
    EXPECT_FALSE(like->getGetButton()->Visible());
    EXPECT_EQ(page->getFollowRow()->getText1(), "Follow us on Twitter");

    facebook->Following = true;
    facebook->FollowGranted(facebook);
    EXPECT_EQ(wallet(), 1000);
    EXPECT_TRUE(page->getFollowRow()->getGotItMark()->Visible());
}

TEST_F(GetStarsMenuTest, AGotItRowActivatedAgainHasEnabledButInvisibleButtons) {
    FacebookController::I()->Liked = true;
    build();
    ShopStarsItem* like = page->getLikeRow();
    EXPECT_EQ(like->getText1(), "Thanks") << "a like stored earlier shows at once";
    EXPECT_FALSE(like->getBuyButton()->Enabled());
    // activate enables the buttons of a got-it row too, so it is their visibility that tells such
    // a row apart.
    page->activate();
    EXPECT_TRUE(like->getBuyButton()->Enabled());
    EXPECT_TRUE(like->getGetButton()->Enabled());
    EXPECT_FALSE(like->getBuyButton()->Visible());
    EXPECT_FALSE(like->getGetButton()->Visible());
    EXPECT_TRUE(like->getGotItMark()->Visible());
}

TEST_F(GetStarsMenuTest, AVideoNotStartedHereCreditsNothing) {
    build();
    // Both outcomes are tried, because the page must ignore the end of a video it did not start.
    AdController::I()->ntf_video_done(true);
    AdController::I()->ntf_video_done(false);
    EXPECT_EQ(wallet(), 0);
}

TEST_F(GetStarsMenuTest, ThePageLetsGoOfEveryEventItJoined) {
    build();
    // The singletons live on after the page, and a handler still joined would run on a deleted
    // object. The events below would reach it.
    delete page;
    // Cleared so that nothing later in the fixture uses the deleted page.
    page = nullptr;
    FacebookController* facebook = FacebookController::I();
    facebook->Liked = true;
    facebook->LikeGranted(facebook);
    AdController::I()->ntf_video_done(true);
    StoreManager::I()->IsOnline = false;
    EXPECT_EQ(creditedByStrayAnswer("stars_2500"), 0);
    EXPECT_EQ(wallet(), 0);
}

} // namespace
