/*
 * Checks the score page, which evaluates a finished run while it is being constructed and then
 * steps through numbered states that exchange the rank, count the points and hand the menu back.
 * The tests therefore put the run's counters, rank and menu state in place before build(), and
 * then drive the page by update() until state 12, the end. Whatever is changed after build() acts
 * on the sequence but not on the points already computed. Store flags and singletons carry over
 * between pages in a test, which several tests use to show what happens only once.
 */
#include "game/menus/MenuScore.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game/core/SessionController.h"
#include "game/level/OrangeStarController.h"
#include "game/menus/AffordIndicator.h"
#include "game/menus/BigNumberPanel.h"
#include "game/menus/MenuScoreInfoPanel.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/MissionController.h"
#include "game/missions/Stats.h"
#include "game/missions/UpdateMissionsAndCheckpoints.h"
#include "game/run/ComboPoints.h"
#include "game/run/Miles.h"
#include "game/run/PointsController.h"
#include "game/run/Stars.h"
#include "game/services/AdController.h"
#include "game/services/FacebookController.h"
#include "game/services/ShareDiplomaController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasStateController.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "runtime/engine/Store.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using States = std::vector<int>;

// Sets the distance directly, so that no run has to be played to reach it.
struct MilesSetter : Miles {
    void set(int m) { miles = m; }
};

// Opens up two flags of the menu logic. Turning the curl off first lets a test see whether the
// page turned it back on.
struct MenuLogicSetter : MenuStateProbe {
    void enteredFromStartScreen() { mEnteredFromStartScreen = true; }
    void curlOff() { mCurlEnabled = false; }
};

// Full store keys, the owner's name run together with its own key, so that tests can write and
// read values without going through the owner.
const char* const kRankKey = "CheckpointControllerDIVODUVIV_CHECKPOINT";
const char* const kCompletionsKey = "CheckpointControllerDIVODUVIV_NUM_TIMES_GAME_COMPLETE";
const char* const kShopFlagKey = "MenuScoreDID_SHOW_SHOP_MODAL_MESSAGE";

class MenuScoreTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The fixture's own menu logic is replaced by one with the extra setters. menuState has to
        // follow, or the fixture would be left with a pointer to the deleted object.
        delete menuState;
        logic = new MenuLogicSetter();
        menuState = logic;
        logic->set(MenuLogicController::GAMEOVER);
        // In the tutorial the page does nothing at all, so it is off unless a test asks for it.
        SessionController::I()->setTutorialActive(false);
        delete Miles::existing();
        miles = new MilesSetter();
        // The last seen wallet total is shared by the pages of a process; without the reset an
        // earlier test would decide whether the badge refreshes.
        MenuScore::resetLastSeenTotal();
    }
    void TearDown() override {
        // The page goes before the singletons it works with, and the fixture takes down the rest
        // afterwards.
        page.reset();
        delete ShareDiplomaController::existing();
        delete XmasStateController::existing();
        delete OrangeStarController::existing();
        delete FacebookController::existing();
        MenuFixture::TearDown();
    }
    // A run of these counters, at the rank (1 to 9).
    void playRun(int metres, int starValue, int combo, int rank) {
        miles->set(metres);
        // Each unit of value counts as two stars: 10 gives 20 and 6 gives 12. The counter adds up,
        // so stars not banked stay for the next run.
        Stars::I()->ntf_gotNewStar(starValue);
        ComboPoints::I()->ntf_gotComboPoints(combo);
        setRank(rank);
    }
    // The store holds the rank counted from 0. Writing it directly takes effect at once, so a test
    // can raise the rank under a page that is already built.
    static void setRank(int rank) { eng::Store::get()->setInt(kRankKey, rank - 1); }
    MenuScore& build() {
        // The rank's missions stand in their slots, as the game scene loads them before any menu.
        CheckpointController* ranks = CheckpointController::I();
        ranks->request_loadCheckpoint_missions_(ranks->getLatestCheckpoint());
        MissionController::I()->update();
        // The evaluation happens in this constructor: points, statistics and wallet are checked
        // right after build() with no update.
        page = std::make_unique<MenuScore>(MenuItem::MENU_SCORE);
        return *page;
    }
    // The states after each update, repeats left out, until the end or the limit.
    States run(int limit = 1000) {
        // Begins with the current state, so a page that never moves gives a single entry. It notes
        // the state once per update, so a state passed through within one update would not appear.
        States states{page->getState()};
        for (int i = 0; i < limit && page->getState() != 12; ++i) {
            page->update();
            if (page->getState() != states.back()) states.push_back(page->getState());
        }
        return states;
    }
    // Updates spent in the state before it was left.
    int updatesIn(int state) {
        int n = 0;
        while (page->getState() != state && n < 1000) {
            page->update();
            ++n;
        }
        int in = 0;
        while (page->getState() == state && in < 1000) {
            page->update();
            ++in;
        }
        return in;
    }
    std::string text(VXGuiLabel* label) { return textsUnder(label->getHolder()).at(0); }

    MenuLogicSetter* logic = nullptr;
    MilesSetter* miles = nullptr;
    std::unique_ptr<MenuScore> page;
};

TEST_F(MenuScoreTest, TheRankMultiplierIsNinePlusTheRankOrEighteenOnceCompleted) {
    // Paused, so that building the page does not evaluate a run.
    logic->set(MenuLogicController::GAME_PAUSED);
    build();
    for (int rank = 1; rank <= 9; ++rank) {
        setRank(rank);
        EXPECT_EQ(page->getMultiplier(), 9 + rank) << rank;
    }
    // One completed game is enough: from then on the multiplier is that of rank 9, whatever rank
    // is stored.
    eng::Store::get()->setInt(kCompletionsKey, 1);
    for (int rank = 1; rank <= 9; ++rank) {
        setRank(rank);
        EXPECT_EQ(page->getMultiplier(), 18) << rank;
    }
}

TEST_F(MenuScoreTest, TheGameOverPageEvaluatesTheRunOnceAndBanksItsStarsOnce) {
    // An older best, so that the test can tell the value kept from before the run from the one the
    // run sets.
    Stats::I()->mBestPoints = 777;
    playRun(1000, 10, 55, 3);
    build();
    // 55 + 12 × (1000 + 20)
    EXPECT_EQ(PointsController::I()->get(), 12295);
    EXPECT_EQ(PointsController::I()->get_pointsBeforeNewEvaluation(), 777) << "the best from before the run";
    EXPECT_EQ(Stars::I()->getStars(), 0);
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 20);
    Stats* stats = Stats::I();
    EXPECT_EQ(stats->mBestPoints, 12295);
    EXPECT_EQ(stats->mLongestDistance, 1000);
    EXPECT_EQ(stats->mMostStars, 20);
    EXPECT_EQ(stats->mNumGames, 1);
    MenuScoreInfoPanel* info = page->getInfoPanel();
    EXPECT_EQ(text(info->getDistValue()), "1,000m");
    EXPECT_EQ(text(info->getStarsValue()), "20");
    EXPECT_EQ(text(info->getRankBonusValue()), "12x");

    // A second page in the same game over finds the run's stars banked already.
    build();
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 20);
    // Distance and combo points still stand but the stars are gone: 55 + 12 × 1000 = 12,055. The
    // best from before is now the first page's result.
    EXPECT_EQ(PointsController::I()->get(), 12055);
    EXPECT_EQ(PointsController::I()->get_pointsBeforeNewEvaluation(), 12295);
}

// Above 2^24 = 16,777,216 a float can only hold even whole numbers. 25,200,007 lies halfway
// between two of them and goes to the one with the even mantissa, so the odd combo point ends up
// as one too many.
TEST_F(MenuScoreTest, TheSumPassesThroughAFloat) {
    playRun(1400000, 0, 7, 9);
    build();
    // 7 + 18 × 1,400,000 = 25,200,007, which a float holds as 25,200,008.
    EXPECT_EQ(PointsController::I()->get(), 25200008);
}

// Stars are worth keeping in this mode, 6 giving 12 as usual, but the 800 metres and 40 combo
// points leave no score, no statistics and no figures on the panel.
TEST_F(MenuScoreTest, AnAdventRunBanksItsStarsOnly) {
    XmasController::I()->setActive(true);
    playRun(800, 6, 40, 4);
    build();
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 12);
    EXPECT_EQ(Stars::I()->getStars(), 0);
    EXPECT_EQ(PointsController::I()->get(), 0);
    EXPECT_EQ(Stats::I()->mNumGames, 0);
    EXPECT_EQ(text(page->getInfoPanel()->getStarsValue()), "12");
    EXPECT_EQ(text(page->getInfoPanel()->getDistValue()), "0m");
    EXPECT_EQ(text(page->getInfoPanel()->getRankBonusValue()), "0x");
}

TEST_F(MenuScoreTest, NoEvaluationOutsideARunsGameOver) {
    for (bool fromStartScreen : {true, false}) {
        SCOPED_TRACE(fromStartScreen);
        if (fromStartScreen) logic->enteredFromStartScreen();
        else logic->set(MenuLogicController::GAME_PAUSED);
        playRun(300, 5, 9, 1);
        PointsController::I()->set(0);
        build();
        EXPECT_EQ(Stats::I()->mNumGames, 0) << "no game is added to the lifetime totals";
        EXPECT_EQ(IngameValutaController::I()->getTotal(), 0);
        EXPECT_EQ(PointsController::I()->get(), 0);
        EXPECT_EQ(text(page->getInfoPanel()->getDistValue()), "0m");
        // Nothing was banked, so the stars are still in the counter and would add to those of the
        // next pass.
        Stars::I()->reset();
    }
}

TEST_F(MenuScoreTest, AfterARunTheSequenceWaitsForTheMissionsPageAndEndsHandingTheMenuBack) {
    playRun(100, 0, 0, 1);
    logic->curlOff();
    // Starts from refused, so that a later permission could only come from the page.
    AdController::I()->ntf_okayToShowAds(false);
    build();
    // However many updates pass, the page stays in state 0 and builds no exchange view until the
    // missions page reports that it is done.
    for (int i = 0; i < 50; ++i) page->update();
    EXPECT_EQ(page->getState(), 0);
    EXPECT_EQ(page->getExchangeView(), nullptr);
    logic->ntf_mission_menu_done_mission_evaluation();
    // State 6 is missing because the rank did not rise. The points are 100 metres times the
    // multiplier 10 of rank 1, hence the 1,000 shown.
    EXPECT_EQ(run(), (States{0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(page->getExchangeView()->getHolder()->Parent.Get(), page->getHolder());
    EXPECT_EQ(textsUnder(page->getPointsPanel()->getPointsLabel()->getHolder())[0], "1,000");
    EXPECT_TRUE(logic->isScorescreenDoneCounting());
    EXPECT_TRUE(logic->isCurlEnabled());
    // The first counted game over shows the shop-unlocked message, so no ad this time.
    EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::SHOP_UNLOCKED);
    EXPECT_TRUE(eng::Store::get()->getBool(kShopFlagKey, false));
    EXPECT_FALSE(AdController::I()->adsAlowed());
}

// The message is remembered by a flag in the store. The store is closed and reopened to show that
// the flag was written out, and the second page then goes on to allow ads instead.
TEST_F(MenuScoreTest, TheShopMessageShowsOncePerInstallationAndThenTheAdsMayCome) {
    logic->ntf_mission_menu_done_mission_evaluation();
    build();
    run();
    EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::SHOP_UNLOCKED);
    // A message still up would hold back the ads of the second page as well.
    ModalViewMessageController::I()->request_delete();

    // Another launch over the same store.
    eng::Store::get()->close();
    ASSERT_TRUE(eng::Store::get()->open(data.path()));
    AdController::I()->ntf_okayToShowAds(false);
    build();
    run();
    EXPECT_FALSE(ModalViewMessageController::I()->modalviewActive());
    EXPECT_TRUE(AdController::I()->adsAlowed());
}

TEST_F(MenuScoreTest, WhileAMessageIsUpTheMenuIsStillHandedBack) {
    // Marks the shop message as already shown, so that the message created below is the only one
    // in play.
    eng::Store::get()->setBool(kShopFlagKey, true);
    logic->ntf_mission_menu_done_mission_evaluation();
    logic->curlOff();
    AdController::I()->ntf_okayToShowAds(false);
    build();
    // Put up before the sequence runs, so it is in the way when the page reaches its end: ads stay
    // refused, but page turning must come back or the player would be stuck here.
    ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
    run();
    EXPECT_FALSE(AdController::I()->adsAlowed());
    EXPECT_TRUE(logic->isScorescreenDoneCounting());
    EXPECT_TRUE(logic->isCurlEnabled());
}

TEST_F(MenuScoreTest, ARankUpPopsTheBonusThenWaits42UpdatesBeforeCounting) {
    playRun(100, 0, 0, 2);
    logic->ntf_mission_menu_done_mission_evaluation();
    eng::Store::get()->setBool(kShopFlagKey, true);
    // Sets the flag that asking for a rating is expected to clear by the end of the test.
    ShareDiplomaController::I()->ntf_gameOver();
    build();
    EXPECT_EQ(text(page->getInfoPanel()->getRankBonusValue()), "11x");
    page->update();
    page->update();
    page->update();
    ASSERT_EQ(page->getState(), 4);
    // Raised after the build, as an exchange during the sequence would do it. The page held 11 for
    // rank 2 and now finds 12.
    setRank(3);
    // The points were computed with the multiplier held before the exchange.
    EXPECT_EQ(PointsController::I()->get(), 1100);
    // The wait is state 6, which is entered only because the multiplier went up. When it is over
    // the label has changed, while the points remain 100 × 11.
    EXPECT_EQ(updatesIn(6), 42);
    EXPECT_EQ(text(page->getInfoPanel()->getRankBonusValue()), "12x");
    run();
    EXPECT_FALSE(ShareDiplomaController::I()->isShowFlagSet()) << "rising from rank 2 asks for a rating";
}

TEST_F(MenuScoreTest, TheRatingPromptOnlyForARiseFromRankTwo) {
    eng::Store::get()->setBool(kShopFlagKey, true);
    // The ranks on either side of 2. The flag set before each sequence must still be there after
    // it, as no rating was asked for.
    for (int from : {1, 3}) {
        SCOPED_TRACE(from);
        setRank(from);
        logic->ntf_mission_menu_done_mission_evaluation();
        build();
        setRank(from + 1);
        // Set again for each pass, so that the check does not rest on what the pass before left
        // behind.
        ShareDiplomaController::I()->ntf_gameOver();
        run();
        EXPECT_TRUE(ShareDiplomaController::I()->isShowFlagSet());
    }
}

TEST_F(MenuScoreTest, AnAdventRunEndsAfterTheCountWithoutHandingTheMenuBack) {
    XmasController::I()->setActive(true);
    logic->ntf_mission_menu_done_mission_evaluation();
    logic->curlOff();
    build();
    const States states = run();
    // Goes from the count straight to the end, leaving out states 10 and 11. The count is reported
    // as done, but page turning stays off and the shop message is neither shown nor marked as
    // shown.
    EXPECT_EQ(States(states.end() - 2, states.end()), (States{9, 12}));
    EXPECT_TRUE(logic->isScorescreenDoneCounting());
    EXPECT_FALSE(logic->isCurlEnabled());
    EXPECT_FALSE(ModalViewMessageController::I()->modalviewActive());
    EXPECT_FALSE(eng::Store::get()->getBool(kShopFlagKey, false));
}

TEST_F(MenuScoreTest, APauseMenuPageAfterTheFirstGameOverShowsTheRankPanelOnly) {
    // The missions are marked as done first, as they would be after an earlier game over;
    // otherwise the page would just wait in state 0.
    logic->ntf_mission_menu_done_mission_evaluation();
    logic->set(MenuLogicController::GAME_PAUSED);
    logic->curlOff();
    build();
    EXPECT_EQ(run(), (States{0, 1, 3, 12}));
    EXPECT_NE(page->getExchangeView(), nullptr);
    // Still in its first state, so the sequence left before the count and did not cut it short.
    EXPECT_EQ(page->getPointsPanel()->getState(), 0) << "it never counts";
    EXPECT_FALSE(logic->isCurlEnabled());
}

TEST_F(MenuScoreTest, NothingAtAllHappensInTheTutorial) {
    SessionController::I()->setTutorialActive(true);
    // Given so that waiting for the missions page cannot be the reason why the state stays at 0.
    logic->ntf_mission_menu_done_mission_evaluation();
    build();
    for (int i = 0; i < 100; ++i) page->update();
    EXPECT_EQ(page->getState(), 0);
    EXPECT_EQ(page->getPointsPanel()->getState(), 0);
}

TEST_F(MenuScoreTest, ATouchSkipsTheCountToItsEnd) {
    playRun(5000, 0, 0, 1);
    logic->ntf_mission_menu_done_mission_evaluation();
    build();
    while (page->getState() != 9) page->update();
    // One update into the count, far from the end. The touch is taken up by the update after it,
    // which must show the full 5000 × 10 at once.
    page->update();
    page->ntf_touch();
    page->update();
    EXPECT_EQ(textsUnder(page->getPointsPanel()->getPointsLabel()->getHolder())[0], "50,000");
}

TEST_F(MenuScoreTest, TheBadgeRefreshesOnTheFirstActiveUpdateOfTheProcessThenOnChanges) {
    ShopDef::I()->setup();
    IngameValutaController::I()->ntf_earned(250);
    logic->set(MenuLogicController::GAME_PAUSED);
    // Asks the current page on every call, so it goes on working after build() has replaced the
    // page.
    auto badge = [this] { return page->getInfoPanel()->getAffordIndicator()->getContainer() != nullptr; };
    build();
    page->update();
    EXPECT_FALSE(badge()) << "inactive pages do not look";
    page->activate();
    page->update();
    page->update();
    EXPECT_TRUE(badge());

    // The total of 250 was noted by the first page and is remembered beyond it, so this page sees
    // no change and leaves its badge empty until the wallet goes to 251.
    build();
    page->activate();
    page->update();
    page->update();
    EXPECT_FALSE(badge()) << "the wallet is as the last page saw it";
    IngameValutaController::I()->ntf_earned(1);
    page->update();
    page->update();
    EXPECT_TRUE(badge());
}

} // namespace
