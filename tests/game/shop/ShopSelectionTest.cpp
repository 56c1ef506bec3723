/*
 * Checks what choosing shop items does to the wallet, the inventory and the selected state, for
 * utilities, characters, season themes and wallpapers. A toggle or purchase goes to the item's
 * controller, which draws on the shared wallet; a refusal for lack of stars leaves the item's
 * price in LastMoneyDifference. Utilities can be given back for their stars until the run uses
 * them, while a character or wallpaper is paid for once and then stays in the inventory. Since
 * these controllers are singletons, the order of steps inside a test matters.
 */
#include <vector>

#include "game/level/SeasonController.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/shop/SeasonthemesShopItemSelectedController.h"
#include "game/shop/ToviktypeShopItemSelectedController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/shop/WallPaper.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UtilitySelection.h"

namespace {

class ShopSelectionTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        ShopDef::I()->setup();
    }
    void TearDown() override {
        // These two are deleted here so that no wallpaper or utility selection reaches the next
        // test; deleting null does nothing.
        delete WallPaper::existing();
        deleteUtilitySelection();
        ShopFixture::TearDown();
    }
    static IngameValutaController* wallet() { return IngameValutaController::I(); }
    static UtilityShopItemSelectedController2* utilities() { return UtilityShopItemSelectedController2::I(); }

    // As a member it is built before SetUp, so it covers the whole test, and contains() can find a
    // message from any earlier step.
    const LogCapture log;
};

constexpr ShopDef::SHOP_ITEM_TYPE HS = ShopDef::UTILITY_HEADSTART;
constexpr ShopDef::SHOP_ITEM_TYPE MEGA = ShopDef::UTILITY_HEADSTART_MEGA;
constexpr ShopDef::SHOP_ITEM_TYPE CONT = ShopDef::UTILITY_CONTINUE;

TEST_F(ShopSelectionTest, UtilitiesPayRefundAndStayExclusive) {
    // One toggle and the state expected right after it. The steps of a case run on the same
    // selection, so each starts from the balance and choice the one before left.
    struct Step {
        ShopDef::SHOP_ITEM_TYPE toggle;
        int balance;
        // Head start, mega, continue.
        bool hs, mega, cont;
        int code;
        // The price shown by a refused selection; 0 for none.
        int shown;
    };
    // A head start costs 800, a mega 1600, and a continue 800, or 1600 after one was used. The
    // full price must be in the wallet before the old choice is refunded: with 2000 stars a head
    // start leaves 1200, and the mega is refused although the refund would make 2000. With 2400 it
    // leaves 1600, enough for the mega, and the returned 800 is the final balance.
    const struct Case {
        int stars;
        int continuesUsed;
        std::vector<Step> steps;
    } cases[] = {
        {1000, 0, {{HS, 200, true, false, false, 2, 0},
                   {CONT, 200, true, false, false, 2, 800},
                   {HS, 1000, false, false, false, 0, 0},
                   {MEGA, 1000, false, false, false, 0, 1600}}},
        {2000, 0, {{HS, 1200, true, false, false, 2, 0}, {MEGA, 1200, true, false, false, 2, 1600}}},
        {2400, 0, {{HS, 1600, true, false, false, 2, 0}, {MEGA, 800, false, true, false, 3, 0}}},
        {1000, 1, {{CONT, 1000, false, false, false, 0, 1600}}},
        {2000, 1, {{CONT, 400, false, false, true, 1, 0}, {CONT, 2000, false, false, false, 0, 0}}},
        {5000, 0, {{CONT, 4200, false, false, true, 1, 0}, {HS, 4200, true, false, false, 2, 0}}},
        {5000, 0, {{HS, 4200, true, false, false, 2, 0}, {CONT, 4200, false, false, true, 1, 0}}},
    };
    // A used continue must not carry over between cases: the sixth expects the price of 800 again,
    // straight after one that paid 1600.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stars << " stars, " << c.continuesUsed << " used");
        deleteUtilitySelection();
        ShopDef::I()->setup();
        // The balance is stored: what the last case left goes first.
        ASSERT_TRUE(wallet()->ntf_spend(wallet()->getTotal()));
        wallet()->ntf_earned(c.stars);
        for (int i = 0; i < c.continuesUsed; ++i) ContinueController::I()->ntf_continue_bought_from_normal_menu();
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.toggle);
            // Cleared before each toggle, since an accepted one is expected to show 0. In the
            // first case the refused continue shows 800 and the refund after it must not still
            // show that.
            ModalViewMessageController::LastMoneyDifference = 0;
            utilities()->ntf_toggle(s.toggle);
            EXPECT_EQ(wallet()->getTotal(), s.balance);
            EXPECT_EQ(utilities()->isSelected(HS), s.hs);
            EXPECT_EQ(utilities()->isSelected(MEGA), s.mega);
            EXPECT_EQ(utilities()->isSelected(CONT), s.cont);
            EXPECT_EQ(utilities()->getStateCode(), s.code);
            EXPECT_EQ(ModalViewMessageController::LastMoneyDifference, s.shown);
        }
        // The run used the selection: nothing comes back.
        const int spent = wallet()->getTotal();
        // reset() drops the selection without a refund, unlike toggling the same item again or
        // deselect_continue_and_headstart().
        utilities()->reset();
        EXPECT_EQ(wallet()->getTotal(), spent);
        EXPECT_EQ(utilities()->getStateCode(), UTILITYSELECTION::NONE);
    }
}

TEST_F(ShopSelectionTest, DeselectingBeforeAnAdventDayRefundsAndOtherItemsWarn) {
    wallet()->ntf_earned(1000);
    utilities()->ntf_toggle(CONT);
    ASSERT_EQ(wallet()->getTotal(), 200);
    // The 800 paid for the continue comes back, 200 to 1000, without a second toggle.
    utilities()->deselect_continue_and_headstart();
    EXPECT_EQ(wallet()->getTotal(), 1000);
    EXPECT_EQ(utilities()->getStateCode(), UTILITYSELECTION::NONE);
    // A power-up is not a utility, so it is logged and left unselected. The log texts are matched
    // literally and must change together with the messages.
    utilities()->ntf_toggle(ShopDef::POWERUP_ROCKET);
    EXPECT_FALSE(utilities()->isSelected(ShopDef::POWERUP_ROCKET));
    EXPECT_TRUE(log.contains("type not recognized"));
    EXPECT_TRUE(log.contains("ERORR"));
}

TEST_F(ShopSelectionTest, DarorIsBoughtOnceThenChosenFree) {
    ToviktypeShopItemSelectedController* characters = ToviktypeShopItemSelectedController::I();
    // One star short of the price of 10000: the refusal must leave balance, selection and next
    // character as they were.
    wallet()->ntf_earned(9999);
    characters->ntf_toggle(ShopDef::TOVIKTYPE_DAROR);
    EXPECT_EQ(ModalViewMessageController::LastMoneyDifference, 10000);
    EXPECT_EQ(wallet()->getTotal(), 9999);
    EXPECT_TRUE(characters->isSelected(ShopDef::TOVIKTYPE_TOVIK));
    EXPECT_EQ(TovikTypeController::I()->getType_next(), TOVIKTYPE::TOVIK);

    // The balance is now exactly the price, which is enough and leaves 0.
    wallet()->ntf_earned(1);
    // Created after the refusal, so the counts below begin with the purchase. They run on: 2 after
    // buying, 3 after choosing again.
    SoundProbe* sounds = new SoundProbe();
    characters->ntf_toggle(ShopDef::TOVIKTYPE_DAROR);
    EXPECT_EQ(wallet()->getTotal(), 0);
    EXPECT_EQ(Inventory::I()->get_num_times_item_upgraded(ShopDef::TOVIKTYPE_DAROR), 1);
    EXPECT_EQ(TovikTypeController::I()->getType_next(), TOVIKTYPE::DAROR);
    EXPECT_EQ(characters->getStateCode(), TOVIKTYPE::DAROR);
    EXPECT_TRUE(characters->isSelected(ShopDef::TOVIKTYPE_DAROR));
    // The purchase sound and the Daror cue.
    EXPECT_EQ(sounds->queued(), 2u);

    // With an empty wallet this succeeds only because the character is owned; the inventory count
    // stays at 1.
    characters->ntf_toggle(ShopDef::TOVIKTYPE_DAROR);
    EXPECT_EQ(wallet()->getTotal(), 0);
    EXPECT_EQ(Inventory::I()->get_num_times_item_upgraded(ShopDef::TOVIKTYPE_DAROR), 1);
    // Chosen free: the Daror cue alone.
    EXPECT_EQ(sounds->queued(), 3u);
    characters->ntf_toggle(ShopDef::TOVIKTYPE_TOVIK);
    EXPECT_EQ(TovikTypeController::I()->getType_next(), TOVIKTYPE::TOVIK);
}

TEST_F(ShopSelectionTest, ValueToItemTablesAndUnknownValuesWarn) {
    ToviktypeShopItemSelectedController* characters = ToviktypeShopItemSelectedController::I();
    SeasonthemesShopItemSelectedController* themes = SeasonthemesShopItemSelectedController::I();
    EXPECT_EQ(characters->getTypeShopType(0), ShopDef::TOVIKTYPE_TOVIK);
    EXPECT_EQ(characters->getTypeShopType(1), ShopDef::TOVIKTYPE_DAROR);
    // Values outside the table give NONE, here 2 for characters and -1 for themes below.
    EXPECT_EQ(characters->getTypeShopType(2), ShopDef::NONE);
    EXPECT_TRUE(log.contains("ToviktypeShopItemSelectedController::getTypeShopTypesomething is wrong here!"));
    EXPECT_EQ(themes->getSeasonShopType(0), ShopDef::SEASONTHEME_SUMMER);
    EXPECT_EQ(themes->getSeasonShopType(1), ShopDef::SEASONTHEME_AUTOMN);
    EXPECT_EQ(themes->getSeasonShopType(2), ShopDef::SEASONTHEME_WINTER);
    EXPECT_EQ(themes->getSeasonShopType(-1), ShopDef::NONE);
    // A character handed to the themes controller is logged and leaves summer selected.
    themes->ntf_toggle(ShopDef::TOVIKTYPE_DAROR);
    EXPECT_TRUE(log.contains("SeasonthemesShopItemSelectedController::ntf_togglesomething is wrong here!"));
    EXPECT_EQ(themes->getStateCode(), SEASONS::SUMMER);
    // Winter is not owned and costs more than the balance.
    wallet()->ntf_earned(49999);
    themes->ntf_toggle(ShopDef::SEASONTHEME_WINTER);
    EXPECT_EQ(ModalViewMessageController::LastMoneyDifference, 50000);
    EXPECT_EQ(SeasonController::I()->getSeason_next(), SEASONS::SUMMER);
}

TEST_F(ShopSelectionTest, AWallpaperIsOwnedOnce) {
    WallPaper* wallpapers = WallPaper::I();
    // With true as second argument the wallpaper is handed over though no stars were earned.
    EXPECT_TRUE(wallpapers->request_buy_wallpaper(ShopDef::WALLPAPER_TOVIK, true));
    EXPECT_EQ(wallet()->getTotal(), 0);
    // Refused because it is already owned, so the count stays at 1 even for a free request.
    EXPECT_FALSE(wallpapers->request_buy_wallpaper(ShopDef::WALLPAPER_TOVIK, true));
    EXPECT_EQ(Inventory::I()->get_num_times_item_upgraded(ShopDef::WALLPAPER_TOVIK), 1);

    wallet()->ntf_earned(24999);
    // With false the price of 25000 applies: 24999 is refused, and one more star buys it and
    // empties the wallet.
    EXPECT_FALSE(wallpapers->request_buy_wallpaper(ShopDef::WALLPAPER_DAROR, false));
    EXPECT_EQ(ModalViewMessageController::LastMoneyDifference, 25000);
    wallet()->ntf_earned(1);
    EXPECT_TRUE(wallpapers->request_buy_wallpaper(ShopDef::WALLPAPER_DAROR, false));
    EXPECT_EQ(wallet()->getTotal(), 0);

    EXPECT_EQ(wallpapers->getFileName(ShopDef::WALLPAPER_PELINORA), "wallpaper_pelinora.jpg");
    EXPECT_EQ(wallpapers->getFileName(ShopDef::WALLPAPER_ROCKET), "wallpaper_rocket.jpg");
    // An item that is not a wallpaper gets a placeholder name and a log message.
    EXPECT_EQ(wallpapers->getFileName(ShopDef::POWERUP_ROCKET), "NOT SET.jpg");
    EXPECT_TRUE(log.contains("TYPE WAS NOT RECOGNIZED"));
}

} // namespace
