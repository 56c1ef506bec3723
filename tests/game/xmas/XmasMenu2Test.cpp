/*
 * Steps the day page update by update and checks what it shows and reports: the evaluation after
 * an advent run, the presents, wallpaper and trophy room that follow, the mission and booster
 * boxes, and a purchase. The fixture puts a recorder in place of the logic controller and counts
 * page updates in a shared counter, so that the expected moments can be given as exact update
 * numbers. A run has to be finished before the page is built, and the modal message is opened and
 * closed by the tests themselves. Counts set on a badge show after the next update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/ParticleController2.h"
#include "game/level/ParticleSys.h"
#include "game/shop/IngameValutaController.h"
#include "game/xmas/NumIndicator.h"
#include "game/xmas/XmasBoosterBox.h"
#include "game/xmas/XmasMenu2.h"
#include "game/xmas/XmasMissionBox.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/xmas/XmasMenuFixture.h"

namespace {

// What the day page tells the flow, by the page update it happened in.
struct EvaluationRecorder : XmasMenuLogicController {
    void ntf_menu2_done_evalution() override { doneAt.push_back(*clock); }
    void request_show_all_achievements() override { trophyRoomsAt.push_back(*clock); }
    // Read on each notification, so it has to point at a counter before a page can report.
    const int* clock = nullptr;
    std::vector<int> doneAt;
    std::vector<int> trophyRoomsAt;
};

class XmasMenu2Test : public XmasMenuFixture {
protected:
    // The base comes first; then the recorder replaces the existing logic controller, so that
    // pages built later report to it.
    void SetUp() override {
        XmasMenuFixture::SetUp();
        ShopDef::I()->setup();
        delete XmasMenuLogicController::existing();
        logic = new EvaluationRecorder();
        logic->clock = &updates;
    }
    // Undone in reverse: the menu goes while the recorder still exists, and the base cleans up
    // last.
    void TearDown() override {
        XmasMenuViewController::I()->basemenu_destroy();
        delete logic;
        XmasMenuFixture::TearDown();
    }

    // Day 1's page after an advent run in which the slots were done.
    XmasMenu2* afterRun(std::initializer_list<int> done) {
        // The order matters: ntf_gameover() closes a run whose day and finished missions are
        // already set, and the page built afterwards shows its result.
        chooseDay1();
        accomplish(done);
        XmasStateController::I()->ntf_gameover();
        return dayPage();
    }
    XmasMenu2* dayPage() {
        XmasMenuViewController* view = XmasMenuViewController::I();
        view->basemenu_onCreate(holder());
        view->request_create_menu2();
        page = static_cast<XmasMenu2*>(view->getPage());
        return page;
    }
    // n is the total since the start of the test, not a number of further steps: updateTo(104)
    // after updateTo(103) runs one update, and a lower n runs none.
    void updateTo(int n) {
        while (updates < n) {
            // Counted before the call, so that what is reported during the 137th update is
            // recorded as 137.
            ++updates;
            page->update();
        }
    }
    // The first update after which the condition held, up to the limit.
    template <class Condition> int firstUpdateWhere(Condition holds, int limit = 200) {
        while (updates < limit && !holds()) updateTo(updates + 1);
        // The condition is asked once more to tell success from reaching the limit, which gives
        // -1. A condition that already holds gives the current count without an update.
        return holds() ? updates : -1;
    }
    Box badgeOf(int slot) const {
        GUIControl* badge = page->getMissionBox(slot)->getBadge();
        // A slot without a badge gives an empty Box, so callers can compare without a null check.
        return badge ? badge->TextureBox() : Box();
    }
    // Exactly one, so a second grant that raised the count would make this false as well.
    static bool wallpaperOwned() { return Inventory::I()->get_num_times_item_upgraded(ShopDef::WALLPAPER_TOVIK) == 1; }
    static void unlockAllDaysBut1() {
        // Starts after the first day, so that a full run on day 1 brings the last trophy.
        for (int d = XMAS_DAY::FIRST + 1; d <= XMAS_DAY::LAST; ++d)
            Inventory::I()->set_xmas_achievment_unlocked(
                XmasAchievementController::I()->getAchievementPersistKey(static_cast<XMAS_DAY::type>(d)));
    }
    static GIFTTYPES::TYPE present() { return GiftController::I()->get_active_type_giftType(); }
    // Effects that built a particle system.
    static int effects() {
        int n = 0;
        for (ParticleSys* holder : ParticleController2::I()->getSystems()) n += holder->getParticleSys() != nullptr;
        return n;
    }

    EvaluationRecorder* logic = nullptr;
    XmasMenu2* page = nullptr;
    int updates = 0;
};

TEST_F(XmasMenu2Test, TheEvaluationShowsOneSlotEvery34UpdatesThenReportsAndFinishes) {
    afterRun({0, 1, 2});
    // The result is dropped to start counting afresh: the loop expects 1 after each slot, which
    // requires played() to count from its previous call.
    played("menu_powerup_on.OGG");
    const Box none;
    const char* const lit[] = {"xmas/menu2/light_red", "xmas/menu2/light_green", "xmas/menu2/light_blue"};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        // The slots follow at updates 34, 68 and 102.
        EXPECT_EQ(firstUpdateWhere([&] { return !(badgeOf(slot) == none); }), 34 * (slot + 1));
        EXPECT_EQ(badgeOf(slot), sprite("xmas/menu2/condition_done_yes"));
        EXPECT_EQ(page->getLight(slot)->TextureBox(), sprite(lit[slot]));
        EXPECT_EQ(played("menu_powerup_on.OGG"), 1) << "the badge's wobble";
    }
    // 103 and 104 bracket the change to the celebration; 136 and 137 do the same for the report 33
    // updates later, by which the lights are off again.
    updateTo(103);
    EXPECT_EQ(page->getState(), XmasMenu2::EVALUATING);
    EXPECT_EQ(effects(), 0);
    updateTo(104);
    EXPECT_EQ(page->getState(), XmasMenu2::PAUSE);
    EXPECT_EQ(effects(), 1) << "the celebration";
    EXPECT_EQ(played("new_hiscore.OGG"), 1);
    updateTo(136);
    EXPECT_TRUE(logic->doneAt.empty());
    updateTo(137);
    EXPECT_EQ(logic->doneAt, std::vector<int>{137});
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(page->getLight(slot)->TextureBox(), sprite("xmas/menu2/light_off")) << slot;
}

TEST_F(XmasMenu2Test, NoMissionDoneGivesThreeNoBadgesAndNoPresent) {
    afterRun({});
    updateTo(102);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(badgeOf(slot), sprite("xmas/menu2/condition_done_no")) << slot;
        EXPECT_EQ(page->getLight(slot)->TextureBox(), sprite("xmas/menu2/light_off")) << slot;
    }
    // The finish comes at 137, as after a full run, but without a celebration on the way.
    updateTo(137);
    EXPECT_EQ(page->getState(), XmasMenu2::ALL_DAYS_CHECK);
    updateTo(138);
    EXPECT_EQ(page->getState(), XmasMenu2::DONE);
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(played("new_hiscore.OGG"), 0);
    EXPECT_EQ(present(), GIFTTYPES::INVALID);
    // Runs far past the end, so that a late request for the trophy room would be seen.
    updateTo(200);
    EXPECT_TRUE(logic->trophyRoomsAt.empty());
    EXPECT_FALSE(XmasAchievementController::I()->isAchievementUnlocked(XMAS_DAY::FIRST));
}

TEST_F(XmasMenu2Test, AllDoneGivesTheDaysPresentThenTheTrophyRoomOnceItIsClosed) {
    afterRun({0, 1, 2});
    // Already unlocked before the page has had an update, so the evaluation shows a result that is
    // stored by then.
    EXPECT_TRUE(XmasAchievementController::I()->isAchievementUnlocked(XMAS_DAY::FIRST));
    EXPECT_EQ(analytics.back(), "XMAS_CHALLENGES/ACCOMPLISHED CHALLENGE/DAY_1");
    updateTo(137);
    EXPECT_EQ(present(), GIFTTYPES::XMAS_ACHIEVEMENT);
    // The open gift message holds the page in TROPHY_ROOM however many updates pass; the request
    // comes with the first update after hide(), here the 151st.
    modal->show(ModalViewMessageController::GIFT);
    updateTo(150);
    EXPECT_EQ(page->getState(), XmasMenu2::TROPHY_ROOM);
    EXPECT_TRUE(logic->trophyRoomsAt.empty());
    modal->hide();
    updateTo(151);
    EXPECT_EQ(logic->trophyRoomsAt, std::vector<int>{151});
    EXPECT_EQ(page->getState(), XmasMenu2::DONE);
    // Only day 1 was unlocked here, so the reward for all days stays out.
    EXPECT_FALSE(wallpaperOwned());
}

TEST_F(XmasMenu2Test, TheTwentyFifthTrophyGivesTheAllDaysPresentAndTheWallpaperButNoTrophyRoom) {
    unlockAllDaysBut1();
    afterRun({0, 1, 2});
    updateTo(137);
    EXPECT_EQ(page->getState(), XmasMenu2::ALL_DAYS_PRESENT);
    EXPECT_TRUE(wallpaperOwned()) << "granted with the answer that all days are done";
    modal->show(ModalViewMessageController::GIFT);
    updateTo(150);
    EXPECT_EQ(present(), GIFTTYPES::XMAS_ACHIEVEMENT);
    modal->hide();
    // The day's own present stays active until its message is closed. The next update swaps in the
    // all-days present and goes to DONE without asking for the trophy room.
    updateTo(151);
    EXPECT_EQ(present(), GIFTTYPES::XMAS_ALL_ACHIEVEMENTS);
    EXPECT_EQ(page->getState(), XmasMenu2::DONE);
    updateTo(200);
    EXPECT_TRUE(logic->trophyRoomsAt.empty());
}

TEST_F(XmasMenu2Test, TheWallpaperIsOwnedEvenWhenThePageGoesRightAfterTheFinish) {
    unlockAllDaysBut1();
    afterRun({0, 1, 2});
    updateTo(137);
    modal->show(ModalViewMessageController::GIFT);
    // The page goes while the gift is still open and gets no further update, so the wallpaper must
    // be stored by now.
    XmasMenuViewController::I()->cleanup();
    EXPECT_TRUE(wallpaperOwned());
    EXPECT_TRUE(XmasAchievementController::I()->getGotAllAchievements());
}

TEST_F(XmasMenu2Test, ASecondMissionInfoChangesOnlyTheTextAndASecondBoosterInfoNothing) {
    // No day is chosen, so there are no booster boxes until the setters below make one.
    dayPage();
    page->setMissionInfo1("goals menu/goal_reach", "one");
    page->setMissionInfo1("xmas/menu2/btn_back", "two");
    XmasMissionBox* box = page->getMissionBox(0);
    EXPECT_EQ(box->getIcon()->TextureBox(), sprite("goals menu/goal_reach"));
    EXPECT_EQ(textsUnder(box->getLabel()->getHolder()), std::vector<std::string>{"two"});

    page->setBoosterInfo1("xmas/menu2/booster_speedup", "fast", "100", 2);
    XmasBoosterBox* booster = page->getBoosterBox(0);
    page->setBoosterInfo1("xmas/menu2/booster_xtralife", "life", "200", 5);
    EXPECT_EQ(page->getBoosterBox(0), booster);
    EXPECT_EQ(booster->getIconButton()->TextureBox(), sprite("xmas/menu2/booster_speedup"));
    // The count reaches the badge in the update, and it is the 2 of the first call, not the 5 of
    // the second.
    page->update();
    EXPECT_EQ(booster->getCountBadge()->getValue(), 2);
}

TEST_F(XmasMenu2Test, BackAndBoostersSwitchTogetherAndPlayAlone) {
    // Without a chosen day there would be no booster boxes to ask below.
    chooseDay1();
    dayPage();
    XmasMenuViewController* view = XmasMenuViewController::I();
    view->request_menu2_enable_back_button(false);
    EXPECT_FALSE(page->getBackButton()->Enabled());
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(page->getBoosterBox(slot)->getIconButton()->Enabled()) << slot;
    EXPECT_TRUE(page->getPlayButton()->Enabled());
    view->request_menu2_enable_play_button(false);
    EXPECT_FALSE(page->getPlayButton()->Enabled());
    view->request_menu2_enable_back_button(true);
    EXPECT_TRUE(page->getBoosterBox(2)->getIconButton()->Enabled());
}

TEST_F(XmasMenu2Test, EachNumberIndicatorSetsItsSlotsCountAndASlotWithoutABoxIsLeftAlone) {
    dayPage();
    page->setBoosterNumberIndicator2(3); // no boxes yet
    EXPECT_EQ(page->getBoosterBox(1), nullptr);
    // All three start at 2, so the different values below must come from the indicators.
    page->setBoosterInfo1("xmas/menu2/booster_speedup", "fast", "100", 2);
    page->setBoosterInfo2("xmas/menu2/booster_xtralife", "life", "200", 2);
    page->setBoosterInfo3("xmas/menu2/booster_speedup", "fast", "300", 2);
    page->setBoosterNumberIndicator1(4);
    page->setBoosterNumberIndicator2(0);
    page->setBoosterNumberIndicator3(1200);
    page->update();
    const int expected[] = {4, 0, 1200};
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(page->getBoosterBox(slot)->getCountBadge()->getValue(), expected[slot]) << slot;
    // The label groups the thousands, while getValue() keeps the plain number.
    EXPECT_EQ(textsUnder(page->getBoosterBox(2)->getCountBadge()->getLabel()->getHolder()),
              std::vector<std::string>{"1,200"});
}

TEST_F(XmasMenu2Test, MarksShowTheDoneAndNotDoneMissionsAndClear) {
    chooseDay1();
    accomplish({1});
    dayPage();
    const Box none;
    // The flags in order: mark the done missions, mark those not done, clear. With slot 1 alone
    // done, the first marks slot 1 and the second slots 0 and 2.
    page->request_show_accomplished_missions(true, false, false);
    EXPECT_EQ(badgeOf(0), none);
    EXPECT_EQ(badgeOf(1), sprite("xmas/menu2/condition_done_yes"));
    page->request_show_accomplished_missions(false, true, false);
    EXPECT_EQ(badgeOf(0), sprite("xmas/menu2/condition_done_no"));
    EXPECT_EQ(badgeOf(2), sprite("xmas/menu2/condition_done_no"));
    page->request_show_accomplished_missions(false, false, true);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(badgeOf(slot), none) << slot;
}

// The count badge of day 1's first offer, with its stock emptied first.
class XmasBoosterBoxTest : public XmasMenu2Test {
protected:
    void SetUp() override {
        XmasMenu2Test::SetUp();
        // The stock is emptied before the page is built, so that the badge starts at 0.
        chooseDay1();
        while (stock(0) > 0) Inventory::I()->booster_ntf_use_one(XMAS_DAY::FIRST, BOOSTER_SLOT::SLOT_0);
        dayPage();
        badge = page->getBoosterBox(0)->getCountBadge();
        // Taken from the day table, so that the purchase tests need no fixed price.
        price = XmasDef::I()->getDayDef(XMAS_DAY::FIRST)->getBoosterInfo(BOOSTER_SLOT::SLOT_0)->getPrice();
        page->update();
    }
    std::vector<std::string> number() const { return textsUnder(badge->getLabel()->getHolder()); }
    // The update after the click is needed, as the badge takes up its new count there.
    void buy() {
        GUIControl::EventData data;
        data.sender = page->getBoosterBox(0)->getIconButton();
        page->getBoosterBox(0)->getIconButton()->Click(&data);
        page->update();
    }

    NumIndicator* badge = nullptr;
    int price = 0;
};

TEST_F(XmasBoosterBoxTest, AnEmptyStockShowsZeroAndABoughtUnitOne) {
    EXPECT_EQ(badge->getBadge()->TextureBox(), sprite("xmas/menu2/counter_zero"));
    EXPECT_EQ(number(), std::vector<std::string>{"0"});
    // Earning exactly the price lets the purchase succeed and leaves a total of 0.
    IngameValutaController::I()->ntf_earned(price);
    buy();
    EXPECT_EQ(badge->getBadge()->TextureBox(), sprite("xmas/menu2/counter_container"));
    EXPECT_EQ(number(), std::vector<std::string>{"1"});
    EXPECT_EQ(stock(0), 1);
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 0);
}

TEST_F(XmasBoosterBoxTest, AFailedPurchaseLeavesTheBadgeAndAsksForStars) {
    // With a price of 0 nothing could be missing, and the failure expected below would not come.
    ASSERT_GT(price, 0);
    // A static value, so it is cleared first to make sure that the number checked at the end stems
    // from this purchase. With an empty wallet the difference is the whole price.
    ModalViewMessageController::LastMoneyDifference = 0;
    buy();
    EXPECT_EQ(number(), std::vector<std::string>{"0"});
    EXPECT_EQ(badge->getBadge()->TextureBox(), sprite("xmas/menu2/counter_zero"));
    EXPECT_EQ(stock(0), 0);
    EXPECT_EQ(modal->getActiveType(), ModalViewMessageController::NOT_ENOUGH_MONEY);
    EXPECT_EQ(ModalViewMessageController::LastMoneyDifference, price) << "the not-enough-stars message's number";
}

TEST_F(XmasBoosterBoxTest, SeveralChangesInOneFrameGiveOneRefreshOfTheLast) {
    NumIndicator indicator;
    indicator.needRefresh(2);
    indicator.needRefresh(5);
    indicator.needRefresh(0);
    EXPECT_EQ(indicator.getBadge(), nullptr) << "nothing is built before the update";
    // The three requests were merely noted; this one update builds the badge from the last, 0.
    indicator.update();
    EXPECT_EQ(indicator.getBadge()->TextureBox(), sprite("xmas/menu2/counter_zero"));
    EXPECT_EQ(textsUnder(indicator.getLabel()->getHolder()), std::vector<std::string>{"0"});
    // m00 scales the width, so a value other than 1 right after the update means that the
    // animation has begun.
    EXPECT_NE(indicator.getBadge()->Transform().m00, 1.f) << "the badge springs";
}

} // namespace
