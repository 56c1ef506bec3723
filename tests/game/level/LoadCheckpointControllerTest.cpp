/*
 * Steps the checkpoint loader through its states and checks what it decides, what the menu shows
 * and when the run becomes active. performLoadTask starts a load and each update then moves it on:
 * first the start, then the decision, then the loading calls and the end. The decision depends on
 * whether a new checkpoint was announced and which utility is selected, so both are set before the
 * load is started. The first fixture uses small stream maps, the second the generated river.
 */
#include "game/level/LoadCheckpointController.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/level/StreamTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UtilitySelection.h"

namespace {

class LoadCheckpointControllerTest : public StreamTest {
protected:
    static LoadCheckpointController* loader() { return LoadCheckpointController::I(); }
    static void select(ShopDef::SHOP_ITEM_TYPE item) { selectPaidUtility(item); }
    void TearDown() override {
        deleteUtilitySelection();
        StreamTest::TearDown();
    }
    // A chain of one map, to see whether the run reset empties it.
    void liveChain() {
        script({"stream_a.tmx"});
        TileMapController::I()->createMap();
    }
    // A null newest item is taken as the sign that the chain is empty.
    static bool chainLive() { return TileMapController::I()->getNewestTileMapItem() != nullptr; }
};

class LoadCheckpointOnGeneratedMapsTest : public LoadCheckpointControllerTest {
protected:
    // Replaces the inherited SetUp instead of adding to it.
    void SetUp() override { SetUpRiver(TOVIK_ASSETS_DIR); }
};

TEST_F(LoadCheckpointControllerTest, TheDecideStepPicksTheSubStepAndResetsTheRunForAllButContinue) {
    // Without a new checkpoint the sub-steps are 2 for a plain run, 3 for either head start and 4
    // for continue; a new checkpoint adds 3 to each. A continue together with a new checkpoint
    // therefore gives 7, and the run is reset.
    const struct Case {
        bool newCheckpoint, headstart, mega, continued;
        int step;
    } cases[] = {
        // At most one utility is selected at a time.
        {false, false, false, false, 2}, {false, true, false, false, 3}, {false, false, true, false, 3},
        {false, false, false, true, 4},  {true, false, false, false, 5},  {true, true, false, false, 6},
        {true, false, true, false, 6},   {true, false, false, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.newCheckpoint << c.headstart << c.mega << c.continued);
        UtilityShopItemSelectedController2::I()->reset();
        if (c.headstart) select(ShopDef::UTILITY_HEADSTART);
        if (c.mega) select(ShopDef::UTILITY_HEADSTART_MEGA);
        if (c.continued) select(ShopDef::UTILITY_CONTINUE);
        // There has to be a chain before the decision, or an empty one afterwards would prove
        // nothing.
        liveChain();
        loader()->clear();
        if (c.newCheckpoint) loader()->ntf_loadNewCheckpoint();
        loader()->performLoadTask();
        loader()->update();
        EXPECT_EQ(loader()->getState(), LoadCheckpointController::LOADING);
        EXPECT_EQ(loader()->getLoadStep(), 1);
        loader()->update();
        EXPECT_EQ(loader()->getLoadStep(), c.step);
        EXPECT_EQ(chainLive(), c.step == 4);
        // Sub-step 4 leaves its chain alive, so it is emptied here before the next case.
        TileMapController::I()->reset();
        EnvironmentCtrl::unload_helper();
    }
}

TEST_F(LoadCheckpointControllerTest, ASessionNeedsLoadingUnlessContinuedOutsideARequest) {
    const struct Case {
        // An open request outweighs the continue utility. Once performLoadTask has run, the
        // request no longer counts and the utility alone decides: the last case needs loading
        // before the call and does not after it.
        bool requested, continued, need;
    } cases[] = {{false, false, true}, {false, true, false}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        loader()->clear();
        UtilityShopItemSelectedController2::I()->reset();
        if (c.continued) select(ShopDef::UTILITY_CONTINUE);
        if (c.requested) loader()->ntf_loadNewCheckpoint();
        EXPECT_EQ(loader()->needLoadSession(), c.need) << c.requested << c.continued;
        loader()->performLoadTask();
        EXPECT_EQ(loader()->needLoadSession(), !c.continued) << c.requested << c.continued;
    }
}

TEST_F(LoadCheckpointControllerTest, AnAnnouncementDuringALoadIsLoggedAndStartsOver) {
    loader()->performLoadTask();
    loader()->update();
    LogCapture log;
    loader()->ntf_loadNewCheckpoint();
    EXPECT_TRUE(log.contains("LoadCheckpointController::ntf_loadNewCheckpointmState != INACTIVE"));
    EXPECT_EQ(loader()->getState(), LoadCheckpointController::REQUESTED);
    log.clear();
    // Back in the inactive state, the same announcement has to pass without the log line.
    loader()->clear();
    loader()->ntf_loadNewCheckpoint();
    EXPECT_FALSE(log.contains("mState != INACTIVE"));
}

// New checkpoint 0 with the mega head start: the bridge start and 32 more stages, never 1.0 on screen.
TEST_F(LoadCheckpointOnGeneratedMapsTest, TheMenusSeeEveryStepButTheLastThenTheEnd) {
    select(ShopDef::UTILITY_HEADSTART_MEGA);
    menu->enterLoad();
    EXPECT_EQ(menu->shownProgress(), 0.f);
    loader()->ntf_loadNewCheckpoint();
    loader()->performLoadTask();
    std::vector<float> shown;
    int updates = 0, endedAt = 0;
    // The limit of 100 ends the loop if the loader never becomes inactive.
    while (loader()->getState() != LoadCheckpointController::INACTIVE && updates < 100) {
        // Comparing with the value before the update records changes only, so steps that report
        // nothing new leave no entry.
        const float before = menu->shownProgress();
        loader()->update();
        ++updates;
        // The loading screen goes when the run becomes active.
        if (menu->shownProgress() >= 0.f && menu->shownProgress() != before) shown.push_back(menu->shownProgress());
        if (menu->gameWentActive() && !endedAt) endedAt = updates;
    }
    // The start shows 0.1 and the decision 0.2; the stages share the remaining 0.8. With k = 11
    // the value is 0.2 + 0.8 / 3, about 0.467. The floats are compared exactly, so the formula
    // must keep this order of operations.
    std::vector<float> expected = {0.1f, 0.2f};
    for (int k = 1; k < 33; ++k) expected.push_back(0.2f + 0.8f * (static_cast<float>(k) / 33.f));
    ASSERT_EQ(shown, expected);
    EXPECT_EQ(bk()->getNumTileMaps(), 33); // with the bridge start
    // Start, decide, 35 load calls, the end.
    EXPECT_EQ(endedAt, 38);
    // Equal to endedAt, so the loader becomes inactive in the same update that makes the game
    // active.
    EXPECT_EQ(updates, 38);
}

TEST_F(LoadCheckpointControllerTest, InTheTutorialTheEndComesOnThe61stUpdateOfTheDoneState) {
    SessionController::I()->setTutorialActive(true);
    loader()->performLoadTask();
    loader()->update(); // start
    loader()->update(); // decide: the same river, nothing to load
    loader()->update(); // 1.0
    ASSERT_EQ(loader()->getState(), LoadCheckpointController::DONE);
    // The first 60 updates in the done state must not start the run.
    for (int i = 1; i <= 60; ++i) {
        loader()->update();
        ASSERT_FALSE(menu->gameWentActive()) << i;
    }
    loader()->update();
    EXPECT_TRUE(menu->gameWentActive());
    EXPECT_EQ(loader()->getState(), LoadCheckpointController::INACTIVE);
}

TEST_F(LoadCheckpointControllerTest, ProgressOutsideTheLoadingScreenIsRefused) {
    LogCapture log;
    // The menu was not put into its loading state with enterLoad, so it refuses the progress these
    // steps report.
    loader()->performLoadTask();
    loader()->update();
    loader()->update();
    EXPECT_TRUE(log.contains("MenuLogicControllerntf_load_progressmState != LOAD "));
}

} // namespace
