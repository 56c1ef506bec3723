/*
 * Checks how the advent missions live and die with the chosen day. Choosing a day fills three
 * slots, events then raise their progress, and evaluating stores how many were accomplished if
 * that beats the day's stored number. The missions are temporary: a reset or a new choice of day
 * reopens them, and only the best count stays in the inventory. The tests reach the slots by
 * position, 0 to 2, and the missions by their type number.
 */
#include "game/xmas/XmasMissionController.h"

#include "tests/game/missions/MissionsFixture.h"

namespace {

const XMAS_DAY::type kDay = XMAS_DAY::FIRST;

// The first day's missions: 111 swims 500 metres, 125 collects 3 orange stars, 134 dives 10 times.
class XmasMissionControllerTest : public MissionsFixture {
protected:
    static XmasMissionController* advent() { return XmasMissionController::I(); }
    static void playDay() {
        XmasController::I()->setActive(true);
        XmasController::I()->set_xmas_day(kDay);
    }
    static MissionBase* slot(int s) {
        return advent()->getMission_fromMissionSlotIdx(static_cast<XmasMissionController::MISSIONIDX>(s));
    }
    static std::vector<int> slotTypes() {
        std::vector<int> types;
        // An empty slot is listed as -1, so three of them stand for "no day chosen".
        for (int s = 0; s < 3; ++s) types.push_back(slot(s) ? slot(s)->getMissionEventIdx() : -1);
        return types;
    }
    static void accomplish(int s) {
        advent()->forceAccomplishMission(static_cast<XmasMissionController::MISSIONIDX>(s));
    }
};

TEST_F(XmasMissionControllerTest, ChoosingADayCreatesItsMissionsFresh) {
    advent()->request_fetchNewMissions();
    EXPECT_TRUE(log.contains("xmas day is not set"));
    EXPECT_EQ(slotTypes(), (std::vector<int>{-1, -1, -1}));
    // With no missions at all, "all accomplished" is true while the count is 0.
    // allSlotMissionsExist() is what tells this empty case from a day really completed.
    EXPECT_TRUE(advent()->isAllMissionsAccomplished());
    EXPECT_EQ(advent()->getNumAccomplishedMissions(), 0);
    EXPECT_FALSE(advent()->allSlotMissionsExist());

    playDay();
    EXPECT_EQ(slotTypes(), (std::vector<int>{111, 125, 134}));
    advent()->ntf_mission_event_change(type(134), 4);
    accomplish(1);
    // Choosing the same day again is a fresh start too: the 4 dives of 10 and the accomplished
    // slot 1 are both lost.
    XmasController::I()->set_xmas_day(kDay);
    EXPECT_EQ(slot(2)->getProgress(), 0);
    EXPECT_FALSE(slot(1)->isAccomplished());
    EXPECT_TRUE(advent()->allSlotMissionsExist());
    EXPECT_TRUE(advent()->isMissionActive(type(125)));
    EXPECT_FALSE(advent()->isMissionActive(type(18)));

    log.clear();
    // Days count from 0 to 24, so 25 is the first without a definition. It is logged, and the
    // missions of the day before stay in their slots.
    XmasController::I()->set_xmas_day(static_cast<XMAS_DAY::type>(25));
    EXPECT_TRUE(log.contains("dayDef == NULL"));
    EXPECT_EQ(slotTypes(), (std::vector<int>{111, 125, 134}));
}

TEST_F(XmasMissionControllerTest, ACompletionShowsABannerDuringPlayAndStoresNothing) {
    struct Case {
        MenuLogicController::STATE state;
        int banners;
    };
    const Case cases[] = {{MenuLogicController::GAME, 1}, {MenuLogicController::GAMEOVER, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // banners() has to be 0 again before this round's mission completes, so nothing may remain
        // from the round before.
        delete EntityController::existing();
        playDay();
        menu->set(c.state);
        // Two of the three stars leave the mission open; the one added below brings it to 3 and
        // completes it.
        EXPECT_EQ(advent()->ntf_mission_event_change(type(125), 2), 0);
        EXPECT_EQ(banners(), 0);
        advent()->ntf_mission_event_change(type(125), 1);
        EXPECT_TRUE(slot(1)->isAccomplished());
        EXPECT_EQ(banners(), c.banners);
        // The completion stays within the run and sets no flag for the mission, so it can be
        // earned again on a later attempt.
        EXPECT_FALSE(flag(125));
        // Counted no further, and no second banner.
        advent()->ntf_mission_event_change(type(125), 1);
        EXPECT_EQ(slot(1)->getProgress(), 3);
        EXPECT_EQ(banners(), c.banners);
        // An accomplished mission keeps its progress through a reset event; an open one loses it.
        advent()->ntf_mission_event_change(type(134), 4);
        advent()->request_reset_event_mission(type(125));
        advent()->request_reset_event_mission(type(134));
        EXPECT_EQ(slot(1)->getProgress(), 3);
        EXPECT_EQ(slot(2)->getProgress(), 0);
        // Mission 18 is not in the day's slots, so its event is ignored and gives 0.
        EXPECT_EQ(advent()->ntf_mission_event_change(type(18), 5), 0);
    }
}

TEST_F(XmasMissionControllerTest, TheStoredBestOfADayOnlyRises) {
    playDay();
    for (int s = 0; s < 3; ++s) accomplish(s);
    EXPECT_TRUE(advent()->isAllMissionsAccomplished());
    advent()->evaluate_accomplished_missions();
    EXPECT_EQ(Inventory::I()->get_xmas_num_mission_accomplished(kDay), 3);

    // The next attempt accomplishes one.
    advent()->reset();
    EXPECT_EQ(advent()->getNumAccomplishedMissions(), 0);
    accomplish(2);
    EXPECT_TRUE(advent()->isAnyMissionsAccomplished());
    // This attempt counts 1, which is below the stored 3, so the stored value is left alone.
    advent()->evaluate_accomplished_missions();
    EXPECT_EQ(Inventory::I()->get_xmas_num_mission_accomplished(kDay), 3);

    // Two in one run, the third in the next: 2 is kept.
    Inventory::I()->set_xmas_num_mission_accomplished(kDay, 0);
    advent()->reset();
    accomplish(0);
    accomplish(1);
    advent()->evaluate_accomplished_missions();
    advent()->reset();
    accomplish(2);
    advent()->evaluate_accomplished_missions();
    // Counts are compared, not slots merged. The two runs together cover slots 0, 1 and 2, yet the
    // result is the larger of 2 and 1.
    EXPECT_EQ(Inventory::I()->get_xmas_num_mission_accomplished(kDay), 2);
}

TEST_F(XmasMissionControllerTest, AResetReopensTheDaysMissionsAndClearsTheirRun) {
    playDay();
    advent()->ntf_mission_event_change(type(111), 120);
    accomplish(1);
    advent()->reset();
    EXPECT_EQ(slot(0)->getProgress(), 0);
    // An accomplished mission gets a state of its own when reset, while slot 0, still open, just
    // loses its 120 metres.
    EXPECT_EQ(slot(1)->getState(), MissionBase::REOPENED);
    EXPECT_FALSE(slot(1)->isAccomplished());
}

TEST_F(XmasMissionControllerTest, BadSlotsAndTheSpareRowWarn) {
    // Slots end at 2, so 3 is the first bad one; it is refused by number, before any mission is
    // looked at.
    EXPECT_EQ(advent()->getMission_fromMissionSlotIdx(static_cast<XmasMissionController::MISSIONIDX>(3)), nullptr);
    EXPECT_TRUE(log.contains("WARNING this is not a valid mission idx"));
    // Slot 0 is valid but empty because no day was chosen, which gives the same null with a
    // different warning.
    EXPECT_EQ(slot(0), nullptr);
    EXPECT_TRUE(log.contains("mission is NULL"));
    EXPECT_FALSE(advent()->isMissionAccomplished(XmasMissionController::MISSION_1));
    EXPECT_TRUE(log.contains("mission == NULL"));
    // Completing the spare row does no more than log: no banner appears.
    advent()->ntf_missionCompleted(MissionDef::SPARE);
    EXPECT_TRUE(log.contains("DANGEROUS SPARE MISSION IS IN USE _ SOMETHING IS WRONG"));
    EXPECT_EQ(banners(), 0);
}

} // namespace
