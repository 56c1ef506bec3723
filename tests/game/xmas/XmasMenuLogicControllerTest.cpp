/*
 * Drives the flow behind the advent page frame by frame and compares the exact list of calls it
 * makes on its view. A test puts the advent state in place, opens the menu page, and runs frames;
 * the recording view turns each request into a short string, which take() hands over and clears.
 * Clicks and notifications change the flow's state at once, while the screen requests follow on
 * the next frame, so the tests check both moments. Order matters in these lists, because they are
 * compared as whole vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/xmas/XmasMenuBase.h"
#include "tests/game/xmas/XmasMenuFixture.h"

namespace {

// The advent screens as the flow asks for them, without building any.
struct RecordingXmasView : XmasMenuViewController {
    void request_create_menu1() override { calls.push_back("calendar"); }
    void request_create_menu2() override { calls.push_back("day page"); }
    void ntf_menu2_done_evaluation() override { calls.push_back("lines rewritten"); }
    void request_menu2_enable_back_button(bool on) override { calls.push_back(on ? "back on" : "back off"); }
    void request_menu2_enable_play_button(bool on) override { calls.push_back(on ? "play on" : "play off"); }
    // Each flag becomes a digit in the order done, not done, clear: true, false, false is recorded
    // as "marks 100".
    void request_menu2_show_accomplished_missions(bool done, bool notDone, bool clear) override {
        calls.push_back("marks " + std::to_string(done) + std::to_string(notDone) + std::to_string(clear));
    }
    // The exchange leaves an empty list behind, so a take() whose result is ignored serves to drop
    // the calls made so far.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// The in-game menu opened on the advent page, its flow run against the recording view.
class XmasMenuLogicControllerTest : public XmasMenuFixture {
protected:
    void SetUp() override {
        XmasMenuFixture::SetUp();
        // The pointer is not passed on to anything, yet the flow's calls arrive here: constructing
        // the object is what makes it the current view.
        view = new RecordingXmasView();
    }
    void TearDown() override {
        // The two controllers go before the view, so neither outlives the object it sends its
        // requests to.
        delete MenuViewController::existing();
        delete XmasMenuLogicController::existing();
        delete view;
        XmasMenuFixture::TearDown();
    }

    void openAdventPage(XmasStateController::STATE flow, MenuLogicController::STATE menu) {
        // The state has to be in place before the page opens, since it decides which screen is
        // asked for. The single frame then lets the flow make its requests.
        setFlow(flow);
        open(MenuItem::MENU_XMAS, menu);
        frames(1);
    }
    static void setFlow(XmasStateController::STATE flow) {
        // States are reached through the notifications the state controller offers, not by writing
        // the state itself.
        XmasStateController* state = XmasStateController::I();
        switch (flow) {
        case XmasStateController::FROM_STARTSCREEN: state->ntf_going_to_xmas_from_startscreen(); break;
        case XmasStateController::NORMAL: state->ntf_normal(); break;
        case XmasStateController::GAMEOVER: state->ntf_gameover(); break;
        case XmasStateController::INGAME: state->ntf_gameBegin(); break;
        }
    }
    bool swiping() const { return menuState->canCurl(); }
    // The strip activates the page in focus only while menu interaction is on.
    static bool interaction() { return XmasStateController::I()->is_xmas_menu1_or_menu2_active(); }
    int notRecognized() const { return warnings("XmasMenuLogicController::", "basemenu_onCreate", "state not recognized"); }

    RecordingXmasView* view = nullptr;
};

TEST_F(XmasMenuLogicControllerTest, TheScreenFollowsWhereTheAdventFlowStands) {
    struct Case {
        const char* what;
        XmasStateController::STATE flow;
        MenuLogicController::STATE menu;
        Calls calls;
        bool swiping;
        int warnings;
    };
    // Calendar rows leave swiping on and day page rows lock it. A normal pause is the one state
    // the page does not recognise: it warns once and still falls back to the calendar. The two day
    // pages differ in play, which is on for a paused run and off at a game over.
    const Case cases[] = {
        {"a normal pause menu", XmasStateController::NORMAL, MenuLogicController::GAME_PAUSED, {"calendar"}, true, 1},
        {"from the start screen", XmasStateController::FROM_STARTSCREEN, MenuLogicController::GAME_PAUSED,
         {"calendar"}, true, 0},
        {"a paused advent run", XmasStateController::INGAME, MenuLogicController::GAME_PAUSED,
         {"day page", "back off", "play on", "marks 100"}, false, 0},
        {"an advent game over", XmasStateController::GAMEOVER, MenuLogicController::GAMEOVER,
         {"day page", "back off", "play off"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Warnings are counted over the whole log, so the first row's one would otherwise show up
        // in the second row, which expects 0.
        log.clear();
        openAdventPage(c.flow, c.menu);
        EXPECT_EQ(view->take(), c.calls);
        EXPECT_EQ(swiping(), c.swiping);
        EXPECT_EQ(interaction(), c.swiping);
        EXPECT_EQ(notRecognized(), c.warnings);
        frames(3);
        EXPECT_TRUE(view->take().empty()) << "a shown screen is built once";
        // Closing the menu takes the flow back to NO_PAGE, which lets the next row open the page
        // from the beginning.
        MenuViewController::I()->deActivateAllMenu();
        EXPECT_EQ(XmasMenuLogicController::I()->getState(), XmasMenuLogicController::NO_PAGE);
    }
}

TEST_F(XmasMenuLogicControllerTest, AtAnAdventGameOverBackAndPlayWaitForTheEvaluation) {
    chooseDay1();
    accomplish({0});
    openAdventPage(XmasStateController::GAMEOVER, MenuLogicController::GAMEOVER);
    // Drops the calls from opening the page. The five quiet frames after it show that time alone
    // does not end the wait.
    view->take();
    frames(5);
    EXPECT_TRUE(view->take().empty());
    XmasMenuLogicController::I()->ntf_menu2_done_evalution();
    EXPECT_TRUE(XmasMissionController::I()->isMissionAccomplished(XmasMissionController::MISSION_0))
        << "the missions are reset on the flow's own step";
    // This one frame does all that the notification asked for: it rewrites the lines, turns both
    // buttons on, clears the marks, resets the missions and puts the advent state back to normal.
    // "marks 001" is the clear flag alone.
    frames(1);
    EXPECT_EQ(view->take(), (Calls{"lines rewritten", "back on", "play on", "marks 001"}));
    EXPECT_TRUE(XmasStateController::I()->isNormal());
    EXPECT_FALSE(XmasMissionController::I()->isMissionAccomplished(XmasMissionController::MISSION_0));
    EXPECT_FALSE(swiping());
    EXPECT_TRUE(XmasController::I()->isActive()) << "the mode stays on until back";
}

TEST_F(XmasMenuLogicControllerTest, BackShowsTheCalendarAndEndsTheMode) {
    openAdventPage(XmasStateController::FROM_STARTSCREEN, MenuLogicController::GAME_PAUSED);
    // The click sets the mode and the day immediately; the day page itself is requested one frame
    // later.
    XmasMenuLogicController::I()->ntf_menu1_butclick_play(XMAS_DAY::FIRST);
    EXPECT_TRUE(XmasController::I()->isActive());
    EXPECT_EQ(XmasController::I()->get_xmas_day(), XMAS_DAY::FIRST);
    view->take();
    frames(1);
    // Reached from the calendar there is nothing to evaluate, so back is on from the start and no
    // marks are requested.
    EXPECT_EQ(view->take(), (Calls{"day page", "back on", "play on"}));
    EXPECT_FALSE(swiping());
    EXPECT_FALSE(interaction());

    XmasMenuLogicController::I()->ntf_menu2_butclick_TEMPBACK();
    // Back ends the mode within the click, before the calendar is requested.
    EXPECT_FALSE(XmasController::I()->isActive());
    frames(1);
    EXPECT_EQ(view->take(), Calls{"calendar"});
    EXPECT_TRUE(swiping());
    EXPECT_TRUE(interaction());
}

TEST_F(XmasMenuLogicControllerTest, ADeactivatedDayPageShowsTheCalendarNextTime) {
    openAdventPage(XmasStateController::FROM_STARTSCREEN, MenuLogicController::GAME_PAUSED);
    XmasMenuLogicController::I()->ntf_menu1_butclick_play(XMAS_DAY::FIRST);
    frames(1);
    view->take();
    strip()->deactivateAllMenus();
    // The state already asks for the calendar here, so the next frame requests that and not the
    // day page that was left.
    EXPECT_EQ(XmasMenuLogicController::I()->getState(), XmasMenuLogicController::CREATE_MENU1);
    frames(1);
    EXPECT_EQ(view->take(), Calls{"calendar"});
    // Unlike back, deactivating the menus does not end the mode.
    EXPECT_TRUE(XmasController::I()->isActive());
}

TEST_F(XmasMenuLogicControllerTest, PlayAtAGameOverTakesTheBoostersAndPausedPlayTakesNone) {
    for (const bool gameover : {true, false}) {
        SCOPED_TRACE(gameover ? "game over" : "paused");
        // Choosing the day again matters in the second round: the boosters taken in the first must
        // be gone, or the paused case would find one active.
        chooseDay1();
        // Read in each round because the stock carries over: the game over round takes one unit,
        // and the paused round has to compare with what is left.
        const int before = stock(0);
        ASSERT_GT(before, 0);
        openAdventPage(gameover ? XmasStateController::GAMEOVER : XmasStateController::INGAME,
                       gameover ? MenuLogicController::GAMEOVER : MenuLogicController::GAME_PAUSED);
        // Leaves out anything recorded while the page opened, so the list compared below holds the
        // click's event alone.
        analytics.clear();
        XmasMenuLogicController::I()->ntf_menu2_butclick_TEMPPLAY();
        const BOOSTER::TYPE first =
            XmasDef::I()->getDayDef(XMAS_DAY::FIRST)->getBoosterInfo(BOOSTER_SLOT::SLOT_0)->getType();
        // A new run after a game over takes one unit and makes the booster active; a paused run
        // simply goes on, so neither changes.
        EXPECT_EQ(XmasBoosterController::I()->isBoosterActive(first), gameover);
        EXPECT_EQ(stock(0), gameover ? before - 1 : before);
        EXPECT_EQ(menuState->request(), MenuLogicController::REQ_GO_TO_GAME) << "carried out on the next frame";
        EXPECT_TRUE(XmasStateController::I()->isIngame());
        EXPECT_EQ(analytics, std::vector<std::string>{"XMAS_CHALLENGES/PLAYING CHALLENGE/DAY_1"});
        MenuViewController::I()->deActivateAllMenu();
    }
}

} // namespace
