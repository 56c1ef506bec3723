/*
 * Checks the snapshot of the three mission slots through which accomplished missions are exchanged
 * for new ones. A refresh records the missions standing in the slots as the old ones; the fetching
 * kind then lets accomplished slots be refilled and records the successors as the new ones.
 * Lookups answer from that record and not from the live slots, so they depend on the last refresh.
 */
#include "game/missions/MenuMissionController.h"

#include <gtest/gtest.h>

#include "game/core/SessionController.h"
#include "tests/game/missions/MissionPagesFixture.h"

namespace {

using Slot = MissionController::MISSIONIDX;

class MenuMissionControllerTest : public MissionPagesFixture {
protected:
    static MenuMissionController* snapshot() { return MenuMissionController::I(); }
};

TEST_F(MenuMissionControllerTest, TheRefreshRecordsTheOldMissionsAndTheSuccessorsOfTheAccomplished) {
    progress(0, 0);
    MissionBase* before[] = {slot(0), slot(1), slot(2)};
    const std::string oldTitle = slot(0)->getMissionTitle();
    accomplish({0, 2});
    snapshot()->refresh_fetch_new_missions();
    for (int s = 0; s < 3; ++s) EXPECT_EQ(snapshot()->getMission_old(static_cast<Slot>(s)), before[s]) << s;
    EXPECT_TRUE(snapshot()->isMissionAccomplished(Slot::MISSION_0));
    EXPECT_FALSE(snapshot()->isMissionAccomplished(Slot::MISSION_1));
    EXPECT_TRUE(snapshot()->isMissionAccomplished(Slot::MISSION_2));
    EXPECT_TRUE(snapshot()->isAnyMissionAccomplished());
    EXPECT_EQ(snapshot()->getMission_new(Slot::MISSION_0), slot(0));
    EXPECT_EQ(snapshot()->getMission_new(Slot::MISSION_2), slot(2));
    EXPECT_NE(slot(0), before[0]);
    EXPECT_EQ(slot(1), before[1]);
    // The retired mission is still there to be shown until the next snapshot.
    EXPECT_EQ(snapshot()->getMission_old(Slot::MISSION_0)->getMissionTitle(), oldTitle);
    // Slot 1 is recorded but has no successor, so the answer is null with ERROR2. ERROR1 belongs
    // to a slot with no record at all, as the next test shows.
    EXPECT_EQ(snapshot()->getMission_new(Slot::MISSION_1), nullptr);
    EXPECT_EQ(warnings("MenuMissionController::", "getMission_new", "ERROR2"), 1);

    // This refresh takes the current missions as the old ones and drops the exchange. The retired
    // missions are kept only up to here, so before[0] and before[2] must not be followed
    // afterwards.
    snapshot()->refresh_dont_fetch_new_missions();
    EXPECT_FALSE(snapshot()->isAnyMissionAccomplished());
    EXPECT_EQ(snapshot()->getMission_old(Slot::MISSION_0), slot(0));
    EXPECT_EQ(warnings("MenuMissionController::", "getInfo", ""), 0);
}

TEST_F(MenuMissionControllerTest, SlotsNotRecordedWarnAndGiveNeutralAnswers) {
    EXPECT_EQ(snapshot()->getMission_old(Slot::MISSION_1), nullptr);
    EXPECT_EQ(snapshot()->getMission_new(Slot::MISSION_1), nullptr);
    EXPECT_FALSE(snapshot()->isMissionAccomplished(Slot::MISSION_1));
    EXPECT_FALSE(snapshot()->isAnyMissionAccomplished());
    EXPECT_EQ(warnings("MenuMissionController::", "getMission_old", "ERROR"), 1);
    EXPECT_EQ(warnings("MenuMissionController::", "getMission_new", "ERROR1"), 1);
    EXPECT_EQ(warnings("MenuMissionController::", "isMissionAccomplished", "ERROR"), 1);
    // Empty slots are left out of the snapshot.
    snapshot()->refresh_dont_fetch_new_missions();
    EXPECT_EQ(warnings("MenuMissionController::", "getInfo_old", "error1"), 3);
}

TEST_F(MenuMissionControllerTest, ARefillThatNeverCompletesStopsAndLeavesTheSlotOutOfTheExchange) {
    progress(0, 0);
    accomplish({1});
    // The tutorial keeps the mission controller from refilling.
    SessionController::I()->setTutorialActive(true);
    // The refill has a limit: the refresh gives up with one error instead of waiting for ever. The
    // old mission stays recorded, yet slot 1 counts as not accomplished, since it has no successor
    // to show.
    snapshot()->refresh_fetch_new_missions();
    EXPECT_EQ(warnings("MenuMissionController::", "refresh", "error"), 1);
    EXPECT_EQ(warnings("MenuMissionController::", "getInfo_new", "error1"), 1);
    EXPECT_FALSE(snapshot()->isMissionAccomplished(Slot::MISSION_1));
    EXPECT_NE(snapshot()->getMission_old(Slot::MISSION_1), nullptr);
}

} // namespace
