/*
 * Plays the goals page through its life inside the menu strip: shown while paused, after a game
 * over, during the tutorial, and torn down in the middle of a slide. A test stores progress and
 * accomplishes slots first, then opens the page and runs it frame by frame, since the page takes
 * its panels and its course from what it finds on opening. After a game over it goes from EVALUATE
 * through REPORT to IDLE, exchanging accomplished panels on the way. The skip tests press a
 * panel's button and answer the offer separately, so the page or the slot can change in between.
 */
#include "game/missions/MissionMenu.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/core/Globals.h"
#include "game/core/SessionController.h"
#include "game/menus/TutorialMenu.h"
#include "game/missions/MissionPanel.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/GUILabel.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/missions/MissionPagesFixture.h"
#include "tests/support/Colours.h"

namespace {

class MissionMenuTest : public MissionPagesFixture {
protected:
    // The cast is unchecked, so it relies on the strip holding a MissionMenu under MENU_MISSIONS.
    // The strip keeps the page; callers must not delete it.
    MissionMenu* openPage(MenuLogicController::STATE state) {
        open(MenuItem::MENU_MISSIONS, state);
        return static_cast<MissionMenu*>(strip()->findMenu(MenuItem::MENU_MISSIONS));
    }
    // A frame as the game scene runs it: the menu slides, then the menu.
    static void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The moves advance before the scene's frame, so the page sees the panel positions of
            // the same frame. The frame counts expected below depend on this order.
            MenuAnimationController::I()->update();
            frames(1);
        }
    }
    // "none" stands for a panel without a to-go label, which keeps that case apart from any text a
    // label shows.
    static std::string toGoText(MissionPanel* panel) {
        return panel->getToGoLabel() ? textsUnder(panel->getToGoLabel()->getHolder()).at(0) : "none";
    }
    // Answers yes to the offered skip and runs the message controller once, so callers can check
    // the balance and the slot straight afterwards.
    static void accept() {
        ModalViewMessageController::I()->ntf_unlockMissionMessage_unlock_click();
        ModalViewMessageController::I()->update();
    }
    static float screenY(float f) { return f * Globals::I()->getScreenHeight(); }
};

TEST_F(MissionMenuTest, ThePauseMenuShowsTheThreeMissionsWithTheCentreHighlighted) {
    progress(0, 0);
    accomplish({2});
    MissionMenu* page = openPage(MenuLogicController::GAME_PAUSED);
    step();
    EXPECT_EQ(page->getPageState(), MissionMenu::IDLE);
    // Slot 0 stands highest, as y grows upwards; the rows are 0.23 of the screen's height apart.
    const float y[] = {0.75f, 0.52f, 0.29f};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        MissionPanel* panel = page->getPanel(s);
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->getHolder()->Position().x, 0.5f * Globals::I()->getScreenWidth(), 1e-3f);
        EXPECT_NEAR(panel->getHolder()->Position().y, screenY(y[s]), 1e-3f);
        // Only slot 1, the centre, gets the other box sprite. This depends on the slot and not on
        // whether its mission is accomplished.
        EXPECT_EQ(panel->getInnerBox()->TextureBox(),
                  GUISkin::Skin()->RectHardEdge(s == 1 ? "score menu/box_tovik" : "score menu/box_beige"));
        EXPECT_EQ(textsUnder(panel->getHolder()).at(0), slot(s)->getMissionTitle());
    }
    // Every mission with a remaining amount shows it while paused, per-run ones too.
    EXPECT_EQ(toGoText(page->getPanel(0)), slot(0)->getXToGoString());
    EXPECT_EQ(toGoText(page->getPanel(1)), slot(1)->getXToGoString());
    // The accomplished one is shown completed, and nothing is exchanged.
    MissionPanel* done = page->getPanel(2);
    EXPECT_EQ(toGoText(done), "completed");
    EXPECT_FALSE(done->getSkipButton()->Visible());
    // The holder keeps the float colour, while the inner box is compared in bytes: 255 * 0.5 =
    // 127.5 becomes 127.
    EXPECT_EQ(done->getHolder()->Colour(), GUIColour(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(done->getInnerBox()->Colour(), bytes(127, 127, 127, 255)) << "white halved and truncated";
    EXPECT_EQ(page->getPanel(1)->getInnerBox()->Colour(), bytes(255, 255, 255, 255));
    // Sixty more frames would give an exchange time to start. The same panel pointer afterwards
    // shows that none took place, and the evaluation flag stays unset because this is a pause and
    // not a game over.
    step(60);
    EXPECT_EQ(page->getPanel(2), done);
    EXPECT_FALSE(MenuLogicController::I()->isMission_menu_done_mission_evaluation());
}

TEST_F(MissionMenuTest, AfterAGameOverWithNothingAccomplishedTheEvaluationIsHandedBackAtOnce) {
    progress(0, 0);
    MissionMenu* page = openPage(MenuLogicController::GAMEOVER);
    // Mission 18 counts over runs; 60 and 49 start again in every run.
    EXPECT_EQ(toGoText(page->getPanel(0)), slot(0)->getXToGoString());
    EXPECT_EQ(toGoText(page->getPanel(1)), "none");
    EXPECT_EQ(toGoText(page->getPanel(2)), "none");
    // Opening the page only puts it in EVALUATE. With nothing to exchange, the first frame moves
    // it to REPORT and the second hands back and ends in IDLE.
    EXPECT_EQ(page->getPageState(), MissionMenu::EVALUATE);
    step();
    EXPECT_EQ(page->getPageState(), MissionMenu::REPORT);
    step();
    EXPECT_TRUE(MenuLogicController::I()->isMission_menu_done_mission_evaluation());
    EXPECT_EQ(page->getPageState(), MissionMenu::IDLE);
    EXPECT_FALSE(AutomaticPageSwipe::I()->active());
}

// What the exchange did frame by frame: the slot and its step, as runs of equal frames.
using Runs = std::vector<std::pair<int, int>>;

TEST_F(MissionMenuTest, TheAccomplishedPanelsPopSlideOutAndTheirSuccessorsSlideIn) {
    progress(0, 0);
    accomplish({0, 2});
    MissionMenu* page = openPage(MenuLogicController::GAMEOVER);
    // The middle mission is not accomplished, so this very panel has to survive every frame of the
    // exchange around it.
    MissionPanel* middle = page->getPanel(1);
    const Vector2 place0 = page->getPanel(0)->getHolder()->Position();
    const float w = Globals::I()->getScreenWidth();
    Runs runs[3];
    int pops = 0;
    bool swiped = false;
    // The limit of 400 frames keeps a page that never reaches IDLE from hanging the test; the
    // check after the loop then reports it.
    for (int frame = 0; frame < 400 && page->getPageState() != MissionMenu::IDLE; ++frame) {
        // Taken before the frame, so the change from step 6 to step 7 can be caught in the one
        // frame where it happens.
        const int before = page->getSlotStep();
        step();
        const bool exchanging = page->getExchangeState() == MissionMenu::SLOT_RUNNING;
        if (exchanging) {
            Runs& r = runs[page->getCurrentSlot()];
            // Equal neighbouring frames are folded into one entry: the steps 1, 2, 2, 2, 3 become
            // {1, 1}, {2, 3}, {3, 1}.
            if (r.empty() || r.back().first != page->getSlotStep()) r.push_back({page->getSlotStep(), 0});
            ++r.back().second;
        }
        // On entering step 7 the successor must stand exactly one screen width left of the slot's
        // place, before it has moved at all.
        if (exchanging && page->getCurrentSlot() == 0 && page->getSlotStep() == 7 && before == 6) {
            EXPECT_EQ(page->getExchangedPanel()->getHolder()->Position(), place0 - Vector2(w, 0.f));
        }
        pops += played("menu_powerup_on.OGG");
        // Latched over the frames, because the swipe may be over by the time the page is idle.
        swiped = swiped || AutomaticPageSwipe::I()->active();
        EXPECT_EQ(page->getPanel(1), middle);
    }
    EXPECT_EQ(page->getPageState(), MissionMenu::IDLE);
    // A slot whose mission is still open goes from step 0 straight to step 9, one frame in each.
    EXPECT_EQ(runs[1], (Runs{{0, 1}, {9, 1}})) << "slot 1 is passed over";
    for (int s : {0, 2}) {
        SCOPED_TRACE(s);
        // Ten runs holding the steps 0 to 9 in order mean that no step was left out or repeated.
        // The assertion also guards the indexing below.
        ASSERT_EQ(runs[s].size(), 10u);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(runs[s][i].first, i);
        EXPECT_EQ(runs[s][2].second, 22) << "the wait after the pop";
        EXPECT_EQ(runs[s][5].second, 2) << "one frame's wait after the slide out";
        EXPECT_EQ(runs[s][8].second, 2) << "one frame's wait after the slide in";
        // Exact, unlike the near comparison for the paused page: the slide has to end on the place
        // itself and not merely close to it.
        EXPECT_EQ(page->getPanel(s)->getHolder()->Position().x, 0.5f * w);
        EXPECT_EQ(textsUnder(page->getPanel(s)->getHolder()).at(0), slot(s)->getMissionTitle());
        EXPECT_FALSE(page->getPanel(s)->getSkipButton()->Enabled()) << "until the page is activated";
    }
    // One pop for each of the two accomplished slots, none for the slot passed over.
    EXPECT_EQ(pops, 2);
    EXPECT_TRUE(swiped);
    // The page turn leads on to the score page, so the strip no longer stands on the goals.
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_SCORE);
    EXPECT_TRUE(MenuLogicController::I()->isMission_menu_done_mission_evaluation());
    EXPECT_EQ(page->getExchangedPanel(), nullptr);
}

TEST_F(MissionMenuTest, InTheAdventModeTheHandBackFollowsTheExchangeWithoutATurn) {
    progress(0, 0);
    accomplish({1});
    playMissions(91, 92, 93);
    MissionMenu* page = openPage(MenuLogicController::GAMEOVER);
    for (int frame = 0; frame < 400 && page->getPageState() != MissionMenu::IDLE; ++frame) {
        step();
        // Checked in every frame, since a short swipe could start and end before the loop is over.
        // The strip accordingly still stands on the goals page at the end.
        EXPECT_FALSE(AutomaticPageSwipe::I()->active());
    }
    EXPECT_TRUE(MenuLogicController::I()->isMission_menu_done_mission_evaluation());
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_MISSIONS);
}

TEST_F(MissionMenuTest, SkippingAMissionCostsFiveThousandStarsPaidBeforeItIsCompleted) {
    struct Case {
        int balance;
        bool completed;
        int left;
    };
    // One star below the price and exactly the price, so the comparison with 5000 is tested on
    // both sides of its edge.
    for (const Case& c : {Case{4999, false, 4999}, Case{5000, true, 0}}) {
        SCOPED_TRACE(c.balance);
        // The controllers are dropped so that the next call to I() makes new ones from the store;
        // otherwise the second case would run on the balance and slots of the first.
        delete IngameValutaController::existing();
        eng::Store::get()->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", c.balance);
        delete MissionController::existing();
        progress(0, 0);
        MissionMenu* page = openPage(MenuLogicController::GAME_PAUSED);
        strip()->enableMenuInteraction();
        step();
        // Static, so a value from the previous case would otherwise carry over.
        ModalViewMessageController::LastMoneyDifference = 0;
        page->getPanel(0)->getSkipButton()->Click(nullptr);
        EXPECT_EQ(ModalViewMessageController::I()->getMissionMenu(), page);
        accept();
        EXPECT_EQ(IngameValutaController::I()->getTotal(), c.left);
        EXPECT_EQ(slot(0)->isAccomplished(), c.completed);
        // The accomplishment has to reach the stored flag as well as the mission object.
        EXPECT_EQ(flag(slot(0)->getMissionEventIdx()), c.completed) << slot(0)->getMissionEventIdx();
        // A refused skip leaves the whole price here: with 4999 stars it is 5000, not the single
        // star that is short.
        EXPECT_EQ(ModalViewMessageController::LastMoneyDifference, c.completed ? 0 : 5000);
        EXPECT_EQ(toGoText(page->getPanel(0)), c.completed ? "completed" : slot(0)->getXToGoString());
        EXPECT_EQ(page->getPanel(0)->getHolder()->Colour().r, c.completed ? 127 : 255);
    }
}

// Run under the sanitizers: the answer must not reach the deleted page.
TEST_F(MissionMenuTest, AnOfferAcceptedAfterItsPageWasDeletedCallsNothing) {
    progress(0, 0);
    // Enough for the skip, so that an unchanged balance at the end cannot be put down to a lack of
    // stars.
    IngameValutaController::I()->ntf_earned(5000);
    // Created outside the strip, so the test owns it and can delete it while its offer is still
    // open.
    auto* page = new MissionMenu();
    page->callback_unlock_mission_button_pushed(page->getPanel(1));
    delete page;
    // Deleting the page must clear the pointer held by the message controller, before the answer
    // arrives.
    EXPECT_EQ(ModalViewMessageController::I()->getMissionMenu(), nullptr);
    accept();
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 5000);
    EXPECT_FALSE(slot(1)->isAccomplished());
}

// Run under the sanitizers: the pressed panel is gone once it was exchanged.
TEST_F(MissionMenuTest, ASkipPressedOnAPanelThatWasExchangedChangesNothing) {
    progress(0, 0);
    accomplish({0});
    IngameValutaController::I()->ntf_earned(5000);
    MissionMenu* page = openPage(MenuLogicController::GAMEOVER);
    // Called directly instead of through the button, so the offer is made whether or not the
    // button takes clicks at this point.
    page->callback_unlock_mission_button_pushed(page->getPanel(0));
    for (int frame = 0; frame < 400 && page->getPageState() != MissionMenu::IDLE; ++frame) step();
    ASSERT_EQ(page->getPageState(), MissionMenu::IDLE);
    accept();
    // The answer finds that its panel no longer belongs to the page, warns once and takes no
    // stars.
    EXPECT_EQ(warnings("MissionMenu::", "callback_unlock_mission_user_accept", " not good "), 1);
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 5000);
    EXPECT_FALSE(slot(0)->isAccomplished()) << "the new mission stays open";
}

// As the score page refills all three slots after a completed game, while this page stands beside it.
TEST_F(MissionMenuTest, ARefillElsewhereIsShownAndASkipOfferedBeforeItPaysNothing) {
    progress(0, 0);
    // Enough for two skips: the outdated offer must leave 10000, and the valid one at the end
    // brings it to 5000.
    IngameValutaController::I()->ntf_earned(10000);
    MissionMenu* page = openPage(MenuLogicController::GAME_PAUSED);
    strip()->enableMenuInteraction();
    step();
    const std::string oldTitle = slot(0)->getMissionTitle();
    page->getPanel(0)->getSkipButton()->Click(nullptr);
    accomplish({0, 1, 2});
    MissionController::I()->request_fetchNewMissions();
    MissionController::I()->update();
    // If the refill brought the same title back, the checks below could not tell old from new, so
    // the test stops here.
    ASSERT_NE(slot(0)->getMissionTitle(), oldTitle);
    accept();
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 10000);
    EXPECT_FALSE(slot(0)->isAccomplished());
    EXPECT_EQ(warnings("MissionMenu::", "callback_unlock_mission_user_accept", " the slot holds another mission now "),
              1);
    // One frame is enough for the page to notice the refill and replace its panels, with their
    // skip buttons enabled.
    step();
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        ASSERT_NE(page->getPanel(s), nullptr);
        EXPECT_EQ(textsUnder(page->getPanel(s)->getHolder()).at(0), slot(s)->getMissionTitle());
        EXPECT_TRUE(page->getPanel(s)->getSkipButton()->Enabled());
    }
    // The new panel's skip is for the mission it shows.
    page->getPanel(0)->getSkipButton()->Click(nullptr);
    accept();
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 5000);
    EXPECT_TRUE(slot(0)->isAccomplished());
}

// The running game's teardown deletes the menu moves before the menu host and its pages.
TEST_F(MissionMenuTest, ATeardownDuringASlideBringsNoMoveControllerBack) {
    progress(0, 0);
    accomplish({0});
    MissionMenu* page = openPage(MenuLogicController::GAMEOVER);
    for (int frame = 0; frame < 400 && page->getSlotStep() != 4; ++frame) step();
    // Step 4 comes before the wait that follows the slide out, so the old panel's move is still
    // registered when the controller is deleted.
    ASSERT_EQ(page->getSlotStep(), 4);
    delete MenuAnimationController::existing();
    delete MenuViewController::existing();
    // Destroying the pages must not ask for the move controller through I(), which would create a
    // new one that nobody deletes.
    EXPECT_EQ(MenuAnimationController::existing(), nullptr);
    EXPECT_EQ(warnings("MenuAnimationController::", "removeAnimation", "ANIM WAS NOT FOUND"), 0);
}

TEST_F(MissionMenuTest, DuringTheTutorialOnlyTheHintIsShown) {
    // Has to be set before the page is constructed, as the constructor decides between the hint
    // and the panels.
    SessionController::I()->setTutorialActive(true);
    MissionMenu page;
    ASSERT_NE(page.getTutorialHint(), nullptr);
    EXPECT_EQ(page.getTutorialHint()->getHolder()->Parent(), page.getHolder());
    for (int s = 0; s < 3; ++s) EXPECT_EQ(page.getPanel(s), nullptr);
    EXPECT_EQ(page.getHolder()->Children.Count(), 1);
    // No frame has run, so the page is still in its first state.
    EXPECT_EQ(page.getPageState(), MissionMenu::START);
}

} // namespace
