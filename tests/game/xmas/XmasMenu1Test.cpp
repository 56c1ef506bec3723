/*
 * Builds the calendar page through XmasMenuViewController and checks its rows, trophy counter,
 * buttons and handling of a finger, then how the day page words its missions and what it shows
 * when no day is chosen. State goes in through singletons such as Inventory before a page is
 * requested, and results are read from the page's controls, the controllers or the logged
 * warnings. The holder has to be handed over with basemenu_onCreate() before a page is requested.
 * Clicks are called directly on a control, while presses go through the touch dispatcher and are
 * followed by a frame before the row is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/xmas/XmasMenu1.h"
#include "game/xmas/XmasMenu2.h"
#include "game/xmas/XmasMissionBox.h"
#include "game/xmas/XmasScrollItem.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/xmas/XmasMenuFixture.h"

namespace {

// The trophy room as the calendar asks for it.
struct TrophyRoomRecorder : XmasMenuLogicController {
    void request_show_all_achievements() override { ++trophyRooms; }
    int trophyRooms = 0;
};

class XmasMenu1Test : public XmasMenuFixture {
protected:
    // The holder comes first, because a page request without one builds nothing. The cast is
    // unchecked and relies on the calendar having been requested just before.
    XmasMenu1* calendar() {
        XmasMenuViewController* view = XmasMenuViewController::I();
        view->basemenu_onCreate(holder());
        view->request_create_menu1();
        return static_cast<XmasMenu1*>(view->getPage());
    }
    static void storeCount(int day, int n) {
        Inventory::I()->set_xmas_num_mission_accomplished(static_cast<XMAS_DAY::type>(day), n);
    }
    static bool contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The first finger, the one whose position the rows follow.
    static void finger(void (eng::TouchDispatcher::*phase)(int, const eng::Point&), float x, float y) {
        (eng::TouchDispatcher::get()->*phase)(0, view(x, y));
    }
    // Goes round the touch handling: the control's click runs at once, without a frame and without
    // asking first whether the control is enabled.
    static void click(GUIControl* c) {
        GUIControl::EventData data;
        data.sender = c;
        c->Click(&data);
    }
};

TEST_F(XmasMenu1Test, LightsAndPresentShowOnlyADayDoneInOneRun) {
    struct Case {
        int stored;
        std::vector<std::string> lights;
        bool open;
    };
    const std::vector<std::string> off(3, "xmas/menu1/light_off");
    // Counts of 1 and 2 look the same as 0; the full 3 is needed to light the lamps and open the
    // present.
    const Case cases[] = {{0, off, false},
                          {1, off, false},
                          {2, off, false},
                          {3, {"xmas/menu1/light_red", "xmas/menu1/light_green", "xmas/menu1/light_blue"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storeCount(4, c.stored);
        // The page is requested again after the count was stored, so the row belongs to this case.
        XmasScrollItem* row = calendar()->getRow(4);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row->getLights()[i]->TextureBox(), sprite(c.lights[i])) << "light " << i;
        // Both pictures exist in the row, and exactly one of them is visible.
        EXPECT_EQ(row->getPresent(true)->Visible(), c.open);
        EXPECT_EQ(row->getPresent(false)->Visible(), !c.open);
    }
}

TEST_F(XmasMenu1Test, TheCounterShowsTheTrophiesOfTheDaysDone) {
    EXPECT_EQ(textsUnder(calendar()->getCounterLabel()->getHolder()), std::vector<std::string>{"0/25"});
    for (int d = XMAS_DAY::FIRST; d <= XMAS_DAY::LAST; ++d)
        Inventory::I()->set_xmas_achievment_unlocked(
            XmasAchievementController::I()->getAchievementPersistKey(static_cast<XMAS_DAY::type>(d)));
    // Read from a page requested after the unlocking; FIRST to LAST inclusive gives the 25.
    EXPECT_EQ(textsUnder(calendar()->getCounterLabel()->getHolder()), std::vector<std::string>{"25/25"});
}

TEST_F(XmasMenu1Test, RowsAlternateTheirBackgroundsAndCarryTheDaysTexts) {
    XmasMenu1* page = calendar();
    // Even indices are beige and odd ones tovik, so row 24 matches row 0.
    EXPECT_EQ(page->getRow(0)->getRowBox()->TextureBox(), GUISkin::Skin()->RectHardEdge("score menu/box_beige"));
    EXPECT_EQ(page->getRow(1)->getRowBox()->TextureBox(), GUISkin::Skin()->RectHardEdge("score menu/box_tovik"));
    EXPECT_EQ(page->getRow(24)->getRowBox()->TextureBox(), GUISkin::Skin()->RectHardEdge("score menu/box_beige"));
    const std::vector<std::string> texts = textsUnder(page->getRow(0)->getHolder());
    EXPECT_TRUE(contains(texts, "1. A Real Challenge"));
    EXPECT_TRUE(contains(texts, "...is ahead!"));
    const float w = page->getListWindow()->Size().x;
    EXPECT_FLOAT_EQ(page->getRow(0)->getHeight(), 0.42f * w);
    // y points up, so the second row starts one row height below the first: with a window 500
    // wide, at -210.
    EXPECT_FLOAT_EQ(page->getRow(1)->getHolder()->Position().y, -0.42f * w) << "rows stack by their heights";
}

TEST_F(XmasMenu1Test, EveryRowPlaysItsDayAndTheButtonsFollowThePageActivation) {
    XmasMenu1* page = calendar();
    // Off first, so that the enabled button below is the work of activate().
    page->deActivate();
    EXPECT_FALSE(page->getRow(24)->getPlayButton()->Enabled());
    page->activate();
    EXPECT_TRUE(page->getRow(24)->getPlayButton()->Enabled());
    click(page->getRow(24)->getPlayButton());
    EXPECT_TRUE(XmasController::I()->isActive());
    EXPECT_EQ(XmasController::I()->get_xmas_day(), XMAS_DAY::LAST);
    // The click is judged by the state it leaves in the logic controller, not by a new page.
    EXPECT_EQ(XmasMenuLogicController::I()->getState(), XmasMenuLogicController::CREATE_MENU2);
}

TEST_F(XmasMenu1Test, TheTrophyRoomButtonOpensTheTrophyRoom) {
    // The existing controller must go before the recorder is created, which then takes its place
    // as the one the button reaches.
    delete XmasMenuLogicController::existing();
    auto* logic = new TrophyRoomRecorder();
    click(calendar()->getTrophyRoomButton());
    EXPECT_EQ(logic->trophyRooms, 1);
    // The menu goes first, while the controller its button reports to still exists.
    XmasMenuViewController::I()->basemenu_destroy();
    delete logic;
}

TEST_F(XmasMenu1Test, NoScreenIsBuiltBeforeTheHolderAndDayPageCommandsLeaveTheCalendar) {
    XmasMenuViewController* view = XmasMenuViewController::I();
    view->request_create_menu1();
    view->request_create_menu2();
    EXPECT_EQ(view->getPage(), nullptr);
    EXPECT_EQ(warnings("XmasMenuViewController::", "readyToCreateGui", "NOT READY (holder is null)"), 2);

    XmasMenu1* page = calendar();
    // These five commands are meant for the day page. With the calendar showing, each one logs a
    // single warning and changes nothing, so the page stays the same object and its play button
    // enabled.
    view->ntf_menu2_done_evaluation();
    view->request_menu2_enable_back_button(false);
    view->request_menu2_enable_play_button(false);
    view->request_menu2_show_accomplished_missions(true, true, true);
    view->BOT_TEST_request_buy_boosters(3);
    for (const char* command : {"ntf_menu2_done_evaluation", "request_menu2_enable_back_button",
                                "request_menu2_enable_play_button", "request_menu2_show_accomplished_missions",
                                "BOT_TEST_request_buy_boosters"})
        EXPECT_EQ(warnings("XmasMenuViewController::::", command, "WAAAAAAARKS"), 1) << command;
    EXPECT_EQ(view->getPage(), page);
    EXPECT_TRUE(page->getRow(0)->getPlayButton()->Enabled());
}

TEST_F(XmasMenu1Test, ADayPageMissionLineIsTitleAmountToGoAndShortText) {
    chooseDay1();
    XmasMenuViewController* view = XmasMenuViewController::I();
    view->basemenu_onCreate(holder());
    view->request_create_menu2();
    auto* page = static_cast<XmasMenu2*>(view->getPage());
    UtilityController* utility = UtilityController::I();
    int withAmount = 0;
    for (int slot = 0; slot < 3; ++slot) {
        const MissionBase* m =
            XmasMissionController::I()->getMission_fromMissionSlotIdx(static_cast<XmasMissionController::MISSIONIDX>(slot));
        ASSERT_NE(m, nullptr);
        // No blank is added after the amount: title T, 5 to go and short text S give "T 5S", so a
        // blank there has to come with the short text.
        const std::string amount = m->showXToGo() ? " " + utility->intToString(m->getXToGo(), true) : "";
        withAmount += m->showXToGo();
        EXPECT_EQ(textsUnder(page->getMissionBox(slot)->getLabel()->getHolder()),
                  std::vector<std::string>{m->getMissionTitle() + amount + m->getMissionShortTxt()})
            << slot;
    }
    // Without a mission that shows an amount, the loop would have tested just the plain case.
    EXPECT_GT(withAmount, 0) << "day 1 shows an amount to go";
}

TEST_F(XmasMenu1Test, ADayPageWithoutAChosenDayWarnsAndKeepsItsTitle) {
    XmasMenuViewController* view = XmasMenuViewController::I();
    view->basemenu_onCreate(holder());
    // chooseDay1() was not called, so no day is set when the page is built.
    view->request_create_menu2();
    auto* page = static_cast<XmasMenu2*>(view->getPage());
    EXPECT_EQ(warnings("XmasMenuViewController::", "menu2_updateBoosterInfo", "xmas day is not set"), 1);
    EXPECT_EQ(warnings("XmasMenuViewController::", "menu2_updateTitle", "xmas day is not set"), 1);
    EXPECT_EQ(warnings("XmasMenuViewController::", "menu2_updateMissionInfo", "mission == NULL"), 3);
    EXPECT_EQ(textsUnder(page->getTitleLabel()->getHolder()), std::vector<std::string>{"not set"});
    EXPECT_EQ(page->getBoosterBox(0), nullptr);
}

} // namespace

namespace {

TEST_F(XmasMenu1Test, APressOnARowIsTrackedUntilTheFingerLiftsOrMovesAway) {
    XmasScrollItem* row = calendar()->getRow(0);
    GUIControl* box = row->getRowBox();
    // Clear of the row's labels, present and play button.
    const Vector2 p = box->LocalToWorld(Vector2(0.4f, 0.35f) * box->Size());
    // The unit of travel is a tenth of getScreenWH(): for 1000 it is 100, so the move of 30 keeps
    // the row selected and the one of 120 drops it.
    const float far = 0.1f * Globals::I()->getScreenWH();
    finger(&eng::TouchDispatcher::touchBegan, p.x, p.y);
    runFrames(1);
    EXPECT_TRUE(row->isSelected());
    finger(&eng::TouchDispatcher::touchMoved, p.x, p.y + 0.3f * far);
    runFrames(1);
    EXPECT_TRUE(row->isSelected()) << "not far enough";
    finger(&eng::TouchDispatcher::touchEnded, p.x, p.y + 0.3f * far);
    runFrames(1);
    EXPECT_FALSE(row->isSelected());

    finger(&eng::TouchDispatcher::touchBegan, p.x, p.y);
    runFrames(1);
    finger(&eng::TouchDispatcher::touchMoved, p.x, p.y + 1.2f * far);
    runFrames(1);
    EXPECT_FALSE(row->isSelected()) << "a drag deselects";
    // Lifts the finger so that no touch is left open at the end.
    finger(&eng::TouchDispatcher::touchEnded, p.x, p.y + 1.2f * far);
}

} // namespace
