/*
 * Exercises the shop page and its rows: what is listed, what a click buys, and how rows look
 * before and after. The fixture supplies the page, the wallet, the upgrade levels and the log;
 * build() creates the page, row() finds a row by item type and click() presses its button. Levels
 * owned before build() show as soon as the page exists, whereas a chosen utility or character, and
 * whether a continue can be sold, show only after page->update(). A purchase has to change three
 * things together: the wallet, the level in the inventory and the row's own price, text and marks.
 */
#include "game/shop/ShopMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/run/PointsController.h"
#include "game/services/AdController.h"
#include "game/shop/SeasonthemesShopItemSelectedController.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemBase.h"
#include "game/shop/ShopItemDelimiter.h"
#include "game/shop/ShopStarsItem.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "libs/GuiSystem2/GUIInputManager.h"
#include "libs/GuiSystem2/VXButton.h"
#include "tests/game/shop/ShopPageFixture.h"
#include "tests/support/UtilitySelection.h"

namespace {

using S = ShopDef;

class ShopMenuTest : public ShopPageFixture<ShopMenu, MenuItem::MENU_SHOP> {
protected:
    // A failed lookup is only recorded, because the framework's ASSERT macros cannot be used in a
    // function that returns a value. The caller still gets the null.
    ShopItem* row(S::SHOP_ITEM_TYPE type) {
        ShopItem* r = page->findRow(type);
        EXPECT_NE(r, nullptr) << "no row of item " << type;
        return r;
    }
    // The button's picture is the visible sign of a row's state, so the tests compare that.
    static bool looks(ShopItem* r, const char* picture) { return r->getButton()->TextureBox() == sprite(picture); }
    // Raises the button's event itself, with the button as sender; no finger position or hit test
    // is involved.
    static void click(ShopItem* r) {
        GUIControl::EventData data;
        data.sender = r->getButton();
        r->getButton()->Click(&data);
    }
    static const ShopItemBase* item(S::SHOP_ITEM_TYPE type) { return Shop::I()->getShopItem(type); }
};

TEST_F(ShopMenuTest, ListsFourSectionsWithTheirRowsAndAlternatesBackgroundsAcrossHeaders) {
    build();
    // A header is written as its text, a row as its item type.
    const std::vector<std::string> expected = {"POWERUPS", "17", "18", "0", "1", "2", "3", "SOMETHING FISHY", "10",
                                               "11", "ABILITIES", "4", "5", "6", "UTILITIES", "20", "21", "22"};
    std::vector<std::string> listed;
    // Counts rows only. The headers are skipped, so the backgrounds keep alternating across them:
    // row 7, the first one after the six power-ups, is odd and gets box_tovik.
    int rowNumber = 0;
    for (ScrollItem* entry : page->getListed()) {
        if (auto* header = dynamic_cast<ShopItemDelimiter*>(entry)) {
            listed.push_back(header->getText());
            continue;
        }
        auto* r = dynamic_cast<ShopItem*>(entry);
        ASSERT_NE(r, nullptr);
        listed.push_back(std::to_string(r->get_shop_item_type()));
        ++rowNumber;
        const char* background = rowNumber % 2 == 1 ? "score menu/box_tovik" : "score menu/box_beige";
        EXPECT_EQ(r->getBackground()->TextureBox(), hardEdge(background)) << "row " << rowNumber;
    }
    EXPECT_EQ(listed, expected);
}

TEST_F(ShopMenuTest, RowsAreStackedByTheirHeights) {
    build();
    // Each entry starts where the heights of those before it end. The y axis points up, so going
    // down the list makes the positions negative.
    float y = 0.f;
    for (ScrollItem* entry : page->getListed()) {
        EXPECT_FLOAT_EQ(entry->getHolder()->Position().y, -y);
        y += entry->getHeight();
    }
    const float w = page->getScrollArea()->Size().x;
    // Heights follow the list's width, with 5% added as a gap. At a width of 400 a header takes
    // 0.125 x 400 x 1.05 = 52.5 and a row 0.4 x 400 x 1.05 = 168.
    EXPECT_FLOAT_EQ(page->getListed()[0]->getHeight(), 0.125f * w * 1.05f);
    EXPECT_FLOAT_EQ(page->getListed()[1]->getHeight(), 0.4f * w * 1.05f);
}

TEST_F(ShopMenuTest, BuyingAPowerupOrAnAbility) {
    // One purchase attempt. When neither bought nor message is set, the item is already complete,
    // and a click must change nothing.
    struct Case {
        const char* name;
        S::SHOP_ITEM_TYPE type;
        int levelBefore;
        int price;     // what the row shows and the wallet pays; -1: whatever the catalogue shows
        int shortfall; // stars the wallet lacks
        bool bought;
        bool message;
    };
    const Case cases[] = {
        {"a balance equal to the price", S::POWERUP_ROCKET, 0, 250, 0, true, false},
        {"one star less", S::POWERUP_SUPERSTAR, 0, 250, 1, false, true},
        {"the next level's price", S::POWERUP_MAGNET, 2, 5000, 0, true, false},
        {"an ability", S::ABILITY_SIDESTEP, 0, 10000, 0, true, false},
        {"an ability one star short", S::ABILITY_DOUBLE_JUMP, 0, 10000, 1, false, true},
        {"a power-up at its last level", S::POWERUP_SHIELD, 4, 0, 0, false, false},
        {"an owned ability", S::ABILITY_DOUBLE_DIVE, 1, -1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds only the steps still lacking, so the item stands at levelBefore whatever was bought
        // earlier: the magnet goes from 0 to 2 here.
        upgrade(c.type, c.levelBefore - level(c.type));
        // Each case gets a page built after its upgrades. The wallet is then emptied, so that the
        // balance is exactly what is earned below.
        build();
        (void)IngameValutaController::I()->ntf_spend(wallet());
        ShopItem* r = row(c.type);
        if (c.price >= 0) {
            ASSERT_EQ(r->getPrice(), c.price);
        }
        // Rocket: 250 - 0 = 250, just enough. Superstar: 250 - 1 = 249, one short. Complete items
        // get 100,000 on top, so a refusal there cannot be due to missing stars.
        const int balance = r->getPrice() - c.shortfall + (c.bought || c.message ? 0 : 100000);
        earn(balance);
        log.clear();
        // This value is static and would otherwise carry over from the case before.
        ModalViewMessageController::LastMoneyDifference = 0;
        click(r);
        const int after = c.bought ? c.levelBefore + 1 : c.levelBefore;
        EXPECT_EQ(level(c.type), after);
        EXPECT_EQ(wallet(), c.bought ? balance - c.price : balance);
        // After a purchase the row already shows the next level's price and text; after a refusal
        // it still shows the old ones.
        EXPECT_EQ(r->getPrice(), item(c.type)->getPrice(after));
        EXPECT_EQ(r->getText1(), item(c.type)->getText1(after));
        EXPECT_EQ(notEnoughMoneyRequested(), c.message);
        // A refused purchase is expected to leave the row's price here, 250 for the superstar; in
        // the other cases the 0 set above stays.
        EXPECT_EQ(ModalViewMessageController::LastMoneyDifference, c.message ? r->getPrice() : 0);
        // The order of the type numbers picks out power-ups here, as rows of other sections have
        // no level marks.
        if (c.type <= S::POWERUP_SHIELD) {
            EXPECT_EQ(r->getNumFilledMarks(), after);
        }
        // One purchase completes an ability, while a power-up needs four, so only the ability must
        // show the complete look at once.
        if (c.bought && c.type >= S::ABILITY_DOUBLE_JUMP) {
            EXPECT_TRUE(looks(r, "shop menu/btn_upgrade_complete"));
        }
        // Removes the message a refusal may have raised, so that the next case starts without one.
        ModalViewMessageController::I()->request_delete();
    }
}

TEST_F(ShopMenuTest, APaymentTheWalletRefusesGrantsNothing) {
    build();
    ShopItem* r = row(S::POWERUP_MAGNET);
    // Any balance covers a negative price, and the wallet refuses to spend one.
    r->setPrice(-250);
    log.clear();
    click(r);
    // The grant depends on the payment going through, not just on the balance check before it, so
    // level, wallet and marks all stay put.
    EXPECT_EQ(level(S::POWERUP_MAGNET), 0);
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(r->getNumFilledMarks(), 0);
    EXPECT_FALSE(notEnoughMoneyRequested());
}

TEST_F(ShopMenuTest, APowerupBoughtToItsLastLevelShowsFourMarksAndTheCompleteLook) {
    build();
    // The prices of levels 0 to 3, 16,250 together, so four purchases must empty the wallet
    // exactly.
    earn(250 + 1000 + 5000 + 10000);
    ShopItem* r = row(S::POWERUP_SHRINK);
    EXPECT_TRUE(looks(r, "shop menu/btn_upgrade"));
    for (int i = 0; i < 4; ++i) click(r);
    EXPECT_EQ(level(S::POWERUP_SHRINK), 4);
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(r->getNumFilledMarks(), 4);
    // A filled mark hangs on the level mark it covers, in the same order, and so moves with it.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r->getFilledMarks()[i]->Parent(), r->getLevelMarks()[i]);
    EXPECT_TRUE(looks(r, "shop menu/btn_upgrade_complete"));
    EXPECT_EQ(r->getPrice(), item(S::POWERUP_SHRINK)->getPrice(4));
    EXPECT_EQ(r->getText1(), item(S::POWERUP_SHRINK)->getText1(4));
    // Plenty of stars, so the click below is refused because of the level alone.
    earn(100000);
    click(r);
    EXPECT_EQ(level(S::POWERUP_SHRINK), 4);
    EXPECT_EQ(wallet(), 100000);
}

TEST_F(ShopMenuTest, APageBuiltWithUpgradesShowsThemAndKeepsFilledMarks) {
    // Four steps complete a power-up and one completes an ability; the magnet, at two, still has
    // something to buy.
    upgrade(S::POWERUP_ROCKET, 4);
    upgrade(S::POWERUP_MAGNET, 2);
    upgrade(S::ABILITY_DOUBLE_JUMP, 1);
    build();
    EXPECT_TRUE(looks(row(S::POWERUP_ROCKET), "shop menu/btn_upgrade_complete"));
    EXPECT_TRUE(looks(row(S::ABILITY_DOUBLE_JUMP), "shop menu/btn_upgrade_complete"));
    ShopItem* magnet = row(S::POWERUP_MAGNET);
    EXPECT_TRUE(looks(magnet, "shop menu/btn_upgrade"));
    EXPECT_EQ(magnet->getNumFilledMarks(), 2);
    magnet->setNumUpgrades(1);
    magnet->setNumUpgrades(0);
    EXPECT_EQ(magnet->getNumFilledMarks(), 2) << "a mark once filled stays";
    // A number above the four marks is ignored, not cut down to four: the magnet keeps its two.
    magnet->setNumUpgrades(5);
    EXPECT_EQ(magnet->getNumFilledMarks(), 2);
    EXPECT_TRUE(row(S::ABILITY_SIDESTEP)->getLevelMarks().empty()) << "only power-ups have marks";
}

TEST_F(ShopMenuTest, TheVisualStateIsClampedToTheFourLooks) {
    build();
    // A new row starts with btn_upgrade, which is none of these four looks, so even state 0 has to
    // change the picture.
    ShopItem* r = row(S::UTILITY_HEADSTART);
    const struct {
        int state;
        const char* look;
    } cases[] = {{-3, "shop menu/btn_get"}, {0, "shop menu/btn_get"}, {1, "shop menu/btn_buy"},
                 {2, "shop menu/btn_use"},  {3, "shop menu/btn_upgrade_complete"}, {9, "shop menu/btn_upgrade_complete"}};
    for (const auto& c : cases) {
        r->setVisualState(c.state);
        EXPECT_TRUE(looks(r, c.look)) << c.state;
    }
}

TEST_F(ShopMenuTest, TheFirstUpdateShowsAUtilityChosenBeforeThePageAndThePricesWithSeparators) {
    // The choice is made before the page exists, so the page cannot have heard of it as an event
    // and has to look it up.
    selectPaidUtility(S::UTILITY_HEADSTART_MEGA);
    build();
    ShopItem* mega = row(S::UTILITY_HEADSTART_MEGA);
    EXPECT_TRUE(looks(mega, "shop menu/btn_upgrade")) << "nothing refreshed before the first update";
    // Emptied so that the warnings counted below come from the first update alone.
    log.clear();
    page->update();
    EXPECT_TRUE(UtilityShopItemSelectedController2::I()->isSelected(S::UTILITY_HEADSTART_MEGA));
    EXPECT_TRUE(looks(mega, "shop menu/btn_upgrade_complete"));
    // The chosen head start is shown at the catalogue's level 1, as something already bought.
    EXPECT_EQ(mega->getPrice(), item(S::UTILITY_HEADSTART_MEGA)->getPrice(1));
    EXPECT_TRUE(looks(row(S::UTILITY_HEADSTART), "shop menu/btn_buy"));
    EXPECT_TRUE(looks(row(S::TOVIKTYPE_TOVIK), "shop menu/btn_upgrade_complete")) << "the character in use";
    EXPECT_TRUE(looks(row(S::TOVIKTYPE_DAROR), "shop menu/btn_buy"));
    EXPECT_EQ(row(S::TOVIKTYPE_DAROR)->getPrice(), 10000);
    EXPECT_EQ(row(S::ABILITY_SIDESTEP)->getPrice(), 10000);
    // One warning for each of the three themes: the chosen one is to be marked as selected and the
    // other two as not, and none of them has a row.
    EXPECT_EQ(warnings("ShopMenu::", "select_seasonItem", "item was not found") +
                  warnings("ShopMenu::", "deselect_seasonItem", "item was not found"),
              3)
        << "the theme rows are never listed";
    // A refresh would log the theme warnings again, so their absence shows that an update without
    // a change leaves the rows alone.
    log.clear();
    page->update();
    EXPECT_EQ(warnings("ShopMenu::", "deselect_seasonItem", "item was not found"), 0) << "no change, no refresh";
}

TEST_F(ShopMenuTest, AnOwnedCharacterNotInUseOffersUseForFree) {
    // Owning a character does not put it to use: Tovik remains the chosen one.
    upgrade(S::TOVIKTYPE_DAROR, 1);
    build();
    page->update();
    ShopItem* daror = row(S::TOVIKTYPE_DAROR);
    EXPECT_TRUE(looks(daror, "shop menu/btn_use"));
    // The 10,000 stars are the price of level 0; at level 1 there is nothing left to pay.
    EXPECT_EQ(daror->getPrice(), 0);
    click(daror);
    // The click changes the choice, and the update after it brings both rows in line: one is now
    // in use, the other is on offer again.
    page->update();
    EXPECT_TRUE(looks(daror, "shop menu/btn_upgrade_complete"));
    EXPECT_TRUE(looks(row(S::TOVIKTYPE_TOVIK), "shop menu/btn_use"));
}

TEST_F(ShopMenuTest, TheContinueRowShowsTheLivePriceAndFollowsThePointsAtARefreshAndActivate) {
    // A continue is reported as bought first and the price then read from ContinueController, so
    // the row is checked against the live price and not the catalogue's 800.
    ContinueController::I()->ntf_continue_bought_from_normal_menu();
    const int livePrice = ContinueController::I()->getPrice();
    build();
    ShopItem* cont = row(S::UTILITY_CONTINUE);
    EXPECT_EQ(cont->getPrice(), livePrice);
    PointsController::I()->set(0);
    // Activating enables all rows, and the update after it then disables the continue row because
    // the points are 0; the order of the two matters.
    page->activate();
    page->update();
    EXPECT_FALSE(cont->getButton()->Enabled()) << "no points, nothing to continue";
    EXPECT_TRUE(row(S::UTILITY_HEADSTART)->getButton()->Enabled());
    page->activate();
    EXPECT_TRUE(cont->getButton()->Enabled()) << "activating enables every row";
    // With points to continue from and stars to pay, the purchase can go through and the row stays
    // enabled after the refresh.
    PointsController::I()->set(10);
    earn(100000);
    click(cont);
    page->update();
    EXPECT_TRUE(looks(cont, "shop menu/btn_upgrade_complete"));
    EXPECT_TRUE(cont->getButton()->Enabled());
    page->deActivate();
    EXPECT_FALSE(cont->getButton()->Enabled());
}

// The pause menu of a running game, as its bottom bar: what a run takes at its start is not for sale.
TEST_F(ShopMenuTest, HeadStartsAndContinuesAreNotSoldWhileARunIsPaused) {
    // Points and stars are both ample, so only the menu's state can be the reason for a refusal.
    PointsController::I()->set(10);
    earn(100000);
    for (MenuLogicController::STATE state : {MenuLogicController::GAME_PAUSED, MenuLogicController::GAMEOVER}) {
        SCOPED_TRACE(state);
        // Set before build(), so the page is created, activated and refreshed in the state under
        // test.
        menuState->set(state);
        build();
        page->activate();
        page->update();
        const bool forSale = state == MenuLogicController::GAMEOVER;
        for (S::SHOP_ITEM_TYPE type : {S::UTILITY_HEADSTART, S::UTILITY_HEADSTART_MEGA, S::UTILITY_CONTINUE}) {
            SCOPED_TRACE(type);
            EXPECT_EQ(row(type)->getButton()->Enabled(), forSale);
            UtilityShopItemSelectedController2::I()->reset(); // one at a time: a choice refunds the others
            // Read after the reset, so whatever that does to the wallet stays out of the
            // comparison.
            const int before = wallet();
            click(row(type));
            EXPECT_EQ(UtilityShopItemSelectedController2::I()->isSelected(type), forSale);
            // While paused, a click must neither select nor charge; after the game is over it must
            // do both.
            EXPECT_EQ(wallet() < before, forSale);
        }
        // Power-ups stay for sale in both states.
        EXPECT_TRUE(row(S::POWERUP_ROCKET)->getButton()->Enabled());
    }
}

TEST_F(ShopMenuTest, AdsAreAllowedOnceOnThe61stConsecutiveUpdateInFocus) {
    build();
    AdController* ads = AdController::I();
    // Starts from ads being disallowed, so that a change can only come from the page.
    ads->ntf_okayToShowAds(false);
    page->update();
    EXPECT_EQ(page->getAdCountdown(), -1) << "not counting before the page is in focus";
    page->activate();
    // These 30 updates must be forgotten when the page is left. If they counted, the permission
    // would come during the next 60, at the 31st.
    for (int i = 0; i < 30; ++i) page->update();
    page->deActivate();
    page->activate();
    for (int i = 0; i < 60; ++i) page->update();
    EXPECT_FALSE(ads->adsAlowed()) << "leaving the page restarted the count";
    page->update();
    EXPECT_TRUE(ads->adsAlowed());
    // The permission is withdrawn again, and 200 further updates, over three times the wait, must
    // not bring it back.
    ads->ntf_okayToShowAds(false);
    page->deActivate();
    page->activate();
    for (int i = 0; i < 200; ++i) page->update();
    EXPECT_FALSE(ads->adsAlowed()) << "only once in the page's life";
}

TEST_F(ShopMenuTest, TheGetStarsButtonStandsOnTheBoxAndTheListIsClipped) {
    build();
    GUIControl* box = page->getBox();
    VXButton* button = page->getGetStarsButton();
    EXPECT_EQ(button->Parent(), box);
    EXPECT_FLOAT_EQ(button->Size().x, box->Size().x);
    // Half the box's width and its full height: with y pointing up, that is the middle of its top
    // edge.
    EXPECT_EQ(button->Position(), Vector2(0.5f * box->Size().x, box->Size().y));
    EXPECT_TRUE(page->getScrollArea()->clipChildren);
    EXPECT_EQ(page->getScrollArea()->TextureBox(), Box(0, 0, 0, 0));
}

TEST_F(ShopMenuTest, ATitleBarTooWideIsScaledDownUniformlyAndOneThatFitsKeepsItsSize) {
    // A row this wide has room to spare, so its title bar and picture frame give the unscaled
    // sizes from which the cases are worked out.
    ShopItem wide(2000.f, false, S::POWERUP, false);
    const float bar = wide.getTitleBar()->Size().x;
    const float frame = wide.getIconFrame()->Size().x;
    EXPECT_EQ(wide.getTitleBar()->Transform(), Matrix3x3::CreateIdentity());
    // A row's width and the part of it the title bar may not use, counted in picture frames: 1.1
    // in an item row, 1.25 in a stars row.
    struct Case {
        float width;
        float share; // of the picture's frame kept beside the bar
        bool starRow;
    };
    const Case cases[] = {{bar + 1.1f * frame + 1.f, 1.1f, false}, {bar + 1.1f * frame - 40.f, 1.1f, false},
                          {bar + 1.25f * frame + 1.f, 1.25f, true}, {bar + 1.1f * frame + 1.f, 1.25f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ShopItem item(c.width, false, S::POWERUP, false);
        ShopStarsItem stars(c.width, false);
        GUIControl* title = c.starRow ? stars.getTitleBar() : item.getTitleBar();
        const float room = c.width - c.share * frame;
        // Scales down only. With 40 too little room, a bar of 400 gets 360 / 400 = 0.9 in both
        // directions; with 1 to spare it stays at 1. The last case's width would fit an item row
        // but is too narrow for a stars row.
        const float k = room < bar ? room / bar : 1.f;
        EXPECT_EQ(title->Transform(), Matrix3x3::CreateScale(k, k));
        EXPECT_FLOAT_EQ(title->Size().x, bar) << "the size stays; the transform scales it";
    }
}

TEST_F(ShopMenuTest, APressIsCancelledOnceTheFingerMovesFartherThanATenthOfTheScreen) {
    ShopItem r(300.f, false, S::POWERUP, false);
    GUIControl* background = r.getBackground();
    // The distance the finger may stray from where it went down before the press no longer counts.
    const float slop = 0.1f * Globals::I()->getScreenWH();
    GUIInputManager input;
    // Moves the finger in the first input slot and runs one frame's update on the background,
    // which is how the row follows it.
    auto moveTo = [&](const Vector2& p) {
        input.Slot(0).position = p;
        background->InvokeUpdate(1.f / 60.f, &input);
    };
    GUIControl::EventData data;
    data.sender = background;
    data.position = Vector2(100.f, 100.f);
    background->Down(&data);
    EXPECT_TRUE(r.isPressed());
    // One unit short of the limit sideways keeps the press; one unit past it upwards, below, ends
    // it. Both directions count.
    moveTo(Vector2(100.f + slop - 1.f, 100.f));
    EXPECT_TRUE(r.isPressed()) << "within reach";
    moveTo(Vector2(100.f, 100.f + slop + 1.f));
    EXPECT_FALSE(r.isPressed());
    EXPECT_EQ(background->Colour(), GUIColour(1.f, 1.f, 1.f, 1.f)) << "a press shows nothing";
    // Two presses without a release between them must not add the follower twice: a single Up has
    // to leave none behind.
    background->Down(&data);
    background->Down(&data);
    background->Up(&data);
    EXPECT_FALSE(r.isPressed());
    EXPECT_EQ(background->Update.Count(), 0) << "the finger is no longer followed";
}

TEST_F(ShopMenuTest, EveryControlOfARowLetsTouchesThrough) {
    build();
    ShopItem* r = row(S::POWERUP_ROCKET);
    // Walks the row's whole tree from its holder with a stack, children included. A single control
    // that held on to touches would keep them from whatever lies beneath it.
    std::vector<GUIControl*> open{r->getHolder()};
    while (!open.empty()) {
        GUIControl* c = open.back();
        open.pop_back();
        EXPECT_TRUE(c->PassThrough()) << "control " << c->GetId();
        for (int i = 0; i < c->Children.Count(); ++i) open.push_back(c->Children.Get(i));
    }
}

TEST_F(ShopMenuTest, AThemePresentChoosesItsThemeWithThePageThere) {
    // As the present givers do: the theme is owned before it is announced.
    upgrade(S::SEASONTHEME_AUTOMN, 1);
    upgrade(S::SEASONTHEME_WINTER, 1);
    build();
    // Both themes are owned and the wallet is empty, so the choice can only succeed if it is free.
    Inventory::I()->set_GotPresentWinter();
    EXPECT_EQ(SeasonthemesShopItemSelectedController::I()->getChosen(), S::SEASONTHEME_WINTER);
    EXPECT_EQ(wallet(), 0) << "a present is owned, so choosing it is free";
    Inventory::I()->set_GotPresentAutomn();
    EXPECT_EQ(SeasonthemesShopItemSelectedController::I()->getChosen(), S::SEASONTHEME_AUTOMN);
    // Deleting the page must not stop presents from choosing a theme, nor leave a handler of the
    // dead page attached. The pointer is cleared so that it does not dangle.
    delete page;
    page = nullptr;
    Inventory::I()->set_GotPresentWinter();
    EXPECT_EQ(SeasonthemesShopItemSelectedController::I()->getChosen(), S::SEASONTHEME_WINTER);
}

} // namespace
