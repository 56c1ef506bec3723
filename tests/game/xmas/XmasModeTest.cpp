/*
 * Covers the rules of the advent mode outside its menus: what it borrows from the player's
 * settings, what choosing a day does to paid utilities, and how boosters are stocked, taken and
 * bought. Switching the mode on sets the player's pending character and season aside, and
 * switching it off puts them back. Choosing a day resets the run's boosters and asks for a reload.
 * Starting a game then moves one unit of each stocked booster from the inventory into the active
 * list, from which using it removes it.
 */
#include <string>
#include <vector>

#include "game/level/SeasonController.h"
#include "game/level/TovikTypeController.h"
#include "game/missions/MissionDef.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasMissionController.h"
#include "game/xmas/XmasStateController.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UtilitySelection.h"

namespace {

class XmasModeTest : public ShopFixture {
protected:
    void TearDown() override {
        // Singletons outlive a test, so the advent state and missions left here would leak into
        // the next one.
        delete XmasStateController::existing();
        delete XmasMissionController::existing();
        deleteUtilitySelection();
        ShopFixture::TearDown();
    }
    static XmasController* mode() { return XmasController::I(); }
    static XmasBoosterController* boosters() { return XmasBoosterController::I(); }
    static XMAS_DAY::type day(int d) { return static_cast<XMAS_DAY::type>(d); }
    static TOVIKTYPE::TYPE pendingType() { return TovikTypeController::I()->getType_next(); }
    static SEASONS::SEASON pendingSeason() { return SeasonController::I()->getSeason_next(); }

    // GoogleTest builds a new fixture object for each test, so the captured messages start empty
    // every time.
    const LogCapture log;
};

TEST_F(XmasModeTest, TheModeRemembersThePlayersOwnChoiceOnceAndHandsItBack) {
    TovikTypeController::I()->setType_next(TOVIKTYPE::TOVIK);
    SeasonController::I()->setSeason_next(SEASONS::AUTOMN);
    // Off alone changes nothing.
    mode()->setActive(false);
    EXPECT_EQ(pendingSeason(), SEASONS::AUTOMN);

    mode()->setActive(true);
    EXPECT_TRUE(mode()->isActive());
    // The season changes as soon as the mode goes on; the character changes with the day, and day
    // 6 brings Daror.
    EXPECT_EQ(pendingSeason(), SEASONS::WINTER);
    mode()->set_xmas_day(day(6));
    EXPECT_EQ(pendingType(), TOVIKTYPE::DAROR);
    // A second switch on keeps the first remembered choice.
    mode()->setActive(true);
    // Switching on is not counted: one off ends the mode after two ons. Had the second on
    // remembered the choice anew, winter and Daror would come back here.
    mode()->setActive(false);
    EXPECT_FALSE(mode()->isActive());
    EXPECT_EQ(pendingType(), TOVIKTYPE::TOVIK);
    EXPECT_EQ(pendingSeason(), SEASONS::AUTOMN);
    // The day survives switching off, so isActive() is the thing to ask, not whether a day is set.
    EXPECT_EQ(mode()->get_xmas_day(), day(6));
}

TEST_F(XmasModeTest, ChoosingADayRefundsTheUtilitiesAndAsksForAReload) {
    EXPECT_FALSE(mode()->getNeedLoadAfterPlayingChallenges());
    selectPaidUtility(ShopDef::UTILITY_CONTINUE);
    // Read after the price was taken, so the 800 expected on top of it is the refund.
    const int afterPaying = IngameValutaController::I()->getTotal();
    mode()->set_xmas_day(day(3));
    EXPECT_EQ(IngameValutaController::I()->getTotal(), afterPaying + 800);
    EXPECT_EQ(UtilityShopItemSelectedController2::I()->getStateCode(), UTILITYSELECTION::NONE);
    EXPECT_TRUE(mode()->getNeedLoadAfterPlayingChallenges());

    selectPaidUtility(ShopDef::UTILITY_HEADSTART);
    mode()->set_xmas_day(day(4));
    // The refund works again for a second utility and a second day; it is not a one-time step.
    EXPECT_FALSE(UtilityShopItemSelectedController2::I()->isSelected(ShopDef::UTILITY_HEADSTART));
}

TEST_F(XmasModeTest, DayTextsAndUnknownDays) {
    // Days count from 0, so 10 reads "December 11th". The rows pair 11, 12 and 13, which take
    // "th", with 21, 22 and 23, which take "st", "nd" and "rd".
    const struct {
        int day;
        const char* text;
    } cases[] = {{0, "December 1st"},   {1, "December 2nd"},   {2, "December 3rd"},  {3, "December 4th"},
                 {10, "December 11th"}, {11, "December 12th"}, {12, "December 13th"}, {20, "December 21st"},
                 {21, "December 22nd"}, {22, "December 23rd"}, {24, "December 25th"}};
    for (const auto& c : cases) EXPECT_EQ(mode()->getDayStr(day(c.day)), c.text) << c.day;
    EXPECT_EQ(mode()->getDayStr(XMAS_DAY::NONE), "Not set");
    EXPECT_EQ(mode()->getChallengeName(), "Not set");
    EXPECT_TRUE(log.contains("dayDef == NULL"));
    // The active day's text has its own fallback, "Challenge", where the text for a given day says
    // "Not set".
    EXPECT_EQ(mode()->getDayStrActiveDay(), "Challenge");
}

TEST_F(XmasModeTest, TheAdventFlowStates) {
    XmasStateController* state = XmasStateController::I();
    EXPECT_TRUE(state->isNormal());
    state->ntf_gameBegin();
    EXPECT_TRUE(state->isIngame());
    state->ntf_gameover();
    EXPECT_TRUE(state->isGameover());
    EXPECT_FALSE(state->isNormal());
    state->ntf_going_to_xmas_from_startscreen();
    EXPECT_TRUE(state->is_going_to_xmas_from_startscreen());
    // Being on the way to the advent screens does not yet make them active; that is a separate
    // flag with its own notification.
    EXPECT_FALSE(state->is_xmas_menu1_or_menu2_active());
    state->ntf_xmas_menu1_or_menu2_active(true);
    EXPECT_TRUE(state->is_xmas_menu1_or_menu2_active());
}

TEST_F(XmasModeTest, TheFreeExtraLivesLastThreeNewRuns) {
    mode()->setActive(true);
    mode()->set_xmas_day(day(0));
    // Slot 0 starts with 3 free units and each start takes one: 3, 2, 1, then none for the fourth
    // run. The third run's booster was not used, so the fourth start must also clear what the last
    // one left active.
    for (int run = 1; run <= 4; ++run) {
        boosters()->ntf_start_game();
        EXPECT_EQ(boosters()->isBoosterActive(BOOSTER::TYPE(5)), run <= 3) << run;
        // Slot 1 has no free units.
        EXPECT_FALSE(boosters()->isBoosterActive(BOOSTER::TYPE(3)));
    }
    EXPECT_EQ(Inventory::I()->booster_get_number(day(0), BOOSTER_SLOT::SLOT_0), 0);
}

TEST_F(XmasModeTest, BuyingABoosterPaysExactlyOrShowsThePrice) {
    mode()->set_xmas_day(day(0));
    // One star short of the price of 300.
    IngameValutaController::I()->ntf_earned(299);
    EXPECT_FALSE(boosters()->request_buy_booster(BOOSTER_SLOT::SLOT_0));
    // The message carries the full price, 300, not the single star that is missing. The refused
    // purchase leaves the stock at 3.
    EXPECT_EQ(ModalViewMessageController::LastMoneyDifference, 300);
    EXPECT_EQ(Inventory::I()->booster_get_number(day(0), BOOSTER_SLOT::SLOT_0), 3);
    IngameValutaController::I()->ntf_earned(1);
    // A balance equal to the price is enough: 300 minus 300 leaves 0, and the stock goes from 3 to
    // 4.
    EXPECT_TRUE(boosters()->request_buy_booster(BOOSTER_SLOT::SLOT_0));
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 0);
    EXPECT_EQ(Inventory::I()->booster_get_number(day(0), BOOSTER_SLOT::SLOT_0), 4);
}

TEST_F(XmasModeTest, ANewDayDropsTheLastRunsBoostersAndUsingOneRemovesOneEntry) {
    mode()->set_xmas_day(day(0));
    boosters()->ntf_start_game();
    ASSERT_TRUE(boosters()->isBoosterActive(BOOSTER::TYPE(5)));
    // Using a booster removes that type alone; type 9, taken by the same start, stays active.
    boosters()->ntf_useBooster(BOOSTER::TYPE(5));
    EXPECT_FALSE(boosters()->isBoosterActive(BOOSTER::TYPE(5)));
    EXPECT_TRUE(boosters()->isBoosterActive(BOOSTER::TYPE(9)));
    // A second use finds no entry left, so it logs and changes nothing else.
    boosters()->ntf_useBooster(BOOSTER::TYPE(5));
    EXPECT_TRUE(log.contains("XmasBoosterController::ntf_useBooster"));
    // Type 9 was never used, so it is the new day that drops it.
    mode()->set_xmas_day(day(1));
    EXPECT_FALSE(boosters()->isBoosterActive(BOOSTER::TYPE(9)));
}

// Slot 0's price would be charged for a stock under a key no run reads.
TEST_F(XmasModeTest, ASlotOutsideTheThreeBuysNothing) {
    mode()->set_xmas_day(day(0));
    IngameValutaController::I()->ntf_earned(1000);
    // One below the first slot, one above the last, and one far outside.
    for (int number : {-1, 3, 40}) {
        const auto slot = static_cast<BOOSTER_SLOT::TYPE>(number);
        // Whatever the inventory answers for such a slot is taken as the starting value; the
        // refusal must leave it as it was.
        const int stock = Inventory::I()->booster_get_number(day(0), slot);
        EXPECT_FALSE(boosters()->request_buy_booster(slot)) << number;
        EXPECT_TRUE(log.contains("no booster slot " + std::to_string(number))) << number;
        EXPECT_EQ(Inventory::I()->booster_get_number(day(0), slot), stock) << number;
    }
    // Checked once after all three attempts, so a charge in any of them would show.
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 1000);
}

TEST_F(XmasModeTest, NoDayBuysNothing) {
    // With plenty of stars the price cannot be the reason for the refusal, which leaves the
    // missing day.
    IngameValutaController::I()->ntf_earned(1000);
    EXPECT_FALSE(boosters()->request_buy_booster(BOOSTER_SLOT::SLOT_0));
    EXPECT_TRUE(log.contains("xmas day is not set"));
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 1000);
}

} // namespace
