/*
 * Drives the three mission slots through filling, counting, completion and exchange. A typical
 * test loads the lists, lets update() fill the slots in list order, then sends an event, forces a
 * completion or asks for an exchange, and reads back slots, stored flags, banners, log and
 * standard output. Completion and exchange are separate steps: an accomplished mission keeps its
 * slot until new missions are requested, and the emptied slot is filled by the next update().
 * Controllers and store outlive a loop iteration, so tests with several cases wipe them by hand
 * between cases.
 */
#include "game/missions/MissionController.h"

#include <functional>
#include <memory>

#include "tests/game/missions/MissionsFixture.h"

namespace {

// The play list's distinct types, in list order (66 stands in it twice).
const std::vector<int> kPlayListTypes = {18, 60, 49, 43, 56, 83, 66, 31, 30, 40, 44, 152, 33, 153, 75,
                                         19, 61, 57, 37, 51, 88, 20, 45, 35, 62, 52, 38, 25, 67, 36,
                                         77, 58, 53, 46, 89, 23, 63, 42, 54, 68, 64, 55, 69, 78, 90};
// The 45 distinct types plus the second 66. Rejections are counted per draw, not per type, so one
// pass through a fully accomplished list gives 46.
const int kPlayListEntries = 46;

class MissionControllerTest : public MissionsFixture {
protected:
    // A new launch over a store without flags.
    static void startOver() {
        // The menu state is not touched here, so callers set it afterwards. Flags that a case
        // needs must be stored after this call, or they are cleared again.
        delete MissionController::existing();
        delete MissionContainerController::existing();
        delete EntityController::existing();
        for (int t = 0; t < MissionDef::NUM_MISSION_TYPES; ++t) eng::Store::get()->setBool(flagKey(t), false);
    }
    static void storeFlags(const std::vector<int>& types) {
        for (int t : types) eng::Store::get()->setBool(flagKey(t), true);
    }
    // What the refill wrote to standard output.
    static std::string updateCapturing() {
        testing::internal::CaptureStdout();
        missions()->update();
        return testing::internal::GetCapturedStdout();
    }
};

// Three starting states must end alike: 18, 60 and 49 in the slots without progress, and no flag
// left set. Once the list has nothing left to give, the flags are cleared and drawing begins again
// at the top, so the second and third cases end with the types of a fresh install.
TEST_F(MissionControllerTest, FillingFromEachStartingState) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::vector<const char*> printed;
        int rejectedAsAccomplished;
    };
    std::vector<const MissionBase*> formerSlots;
    const std::vector<Case> cases = {
        {"fresh install", [] { loadLists(); }, {}, 0},
        {"every type of the list accomplished before a restart",
         [] {
             storeFlags(kPlayListTypes);
             loadLists();
         },
         {"Mission is NULL ", "WARNING NO MISSIONS AVAILABLE - return null and hope someone catch us "},
         kPlayListEntries},
        {"lists used up in the game-over menu with unfinished missions in slots 0 and 2",
         [&] {
             loadLists();
             missions()->update();
             // Gives 18 some progress, so that the later check for 0 proves the slot holds a new
             // mission and not the old one.
             slot(0)->ntf_gotXMore(3);
             formerSlots = {slot(0), slot(2)};
             menu->set(MenuLogicController::GAMEOVER);
             missions()->forceAccomplishMission(MissionController::MISSION_1);
             // Skips the three types already drawn. The 42 types after them, with 66 drawn twice,
             // make 43 rejections, the 46 - 3 expected below. 18 gets no flag here, as it is still
             // unfinished in its slot, and neither does 49.
             storeFlags(std::vector<int>(kPlayListTypes.begin() + 3, kPlayListTypes.end()));
             // Empties slot 1 alone. The refill then finds nothing to draw and completes the
             // unfinished 18 and 49 as well, which is why the output names them beside 60.
             missions()->request_fetchNewMissions();
         },
         {" mission accomplished:  18", " mission accomplished:  49", " mission accomplished:  60"},
         kPlayListEntries - 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // Pointers kept from an earlier case would belong to the controller that startOver() has
        // just deleted.
        formerSlots.clear();
        menu->set(MenuLogicController::GAME);
        c.before();
        const std::string out = updateCapturing();
        EXPECT_EQ(slotTypes(), (std::vector<int>{18, 60, 49}));
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(slot(s)->getProgress(), 0);
            EXPECT_FALSE(slot(s)->isAccomplished());
        }
        for (const char* line : c.printed) EXPECT_EQ(occurrences(out, line), 1) << line;
        EXPECT_EQ(occurrences(out, "Mission is not Valid as is it already accomplished"), c.rejectedAsAccomplished);
        for (int t = 0; t < MissionDef::NUM_MISSION_TYPES; ++t) EXPECT_FALSE(flag(t)) << t;
        // Force-completed in the menu: no banner; the dropped missions stay readable for the missions page.
        EXPECT_EQ(banners(), 0);
        for (const MissionBase* m : formerSlots) EXPECT_TRUE(m->isAccomplished());
        EXPECT_FALSE(log.contains("YOU WILL PROBABLY CRASH"));
        // Comes after the last read through formerSlots; those pointers must not be used from here
        // on.
        missions()->request_release_dropped_missions();
    }
}

// After the rewind the draws come as 18, 60, 49, 43. The first three sit in slots and are refused,
// 18 for two reasons, so 43 is the one returned.
TEST_F(MissionControllerTest, ADrawAlreadyInASlotOrAccomplishedIsRejectedWithEveryReason) {
    loadLists();
    missions()->update();
    // 18 accomplished but not exchanged yet: in a slot and stored at once.
    missions()->forceAccomplishMission(MissionController::MISSION_0);
    // Without this rewind the next draw would be 43 at once and nothing would be rejected.
    MissionContainerController::I()->request_reset();
    testing::internal::CaptureStdout();
    // The fetched mission is placed in no slot, so the test owns it and frees it.
    const std::unique_ptr<MissionBase> drawn(missions()->fetchMission());
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->getMissionEventIdx(), 43);
    for (int t : {18, 60, 49})
        EXPECT_EQ(occurrences(out, "Mission " + std::to_string(t) + " is not Valid as is it already in use"), 1) << t;
    EXPECT_EQ(occurrences(out, "Mission is not Valid as is it already accomplished"), 1);
    EXPECT_LT(out.find("Mission 18 is not Valid"), out.find("already accomplished"));
}

// With no list loaded the slots stay empty, read as -1, and five frames log one warning instead of
// five.
TEST_F(MissionControllerTest, WithoutAListTheRefillWaitsAndWarnsOnce) {
    for (int frame = 0; frame < 5; ++frame) missions()->update();
    EXPECT_EQ(slotTypes(), (std::vector<int>{-1, -1, -1}));
    int warnings = 0;
    for (const std::string& text : log.texts()) warnings += text.find("the refill waits") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    missions()->request_fetchNewMissions();
    EXPECT_TRUE(log.contains("mission is NULL"));

    loadLists();
    missions()->update();
    EXPECT_EQ(slotTypes(), (std::vector<int>{18, 60, 49}));
    // A later request after the exchange goes through.
    missions()->forceAccomplishMission(MissionController::MISSION_1);
    // Empties just the accomplished slot; the two unfinished missions stay. The next draw is the
    // fourth type of the list, 43.
    missions()->request_fetchNewMissions();
    EXPECT_EQ(slotTypes(), (std::vector<int>{18, -1, 49}));
    missions()->update();
    EXPECT_EQ(slotTypes(), (std::vector<int>{18, 43, 49}));
}

TEST_F(MissionControllerTest, TheTutorialNeitherFillsNorCountsButStillResets) {
    loadLists();
    SessionController::I()->setTutorialActive(true);
    missions()->update();
    EXPECT_EQ(slotTypes(), (std::vector<int>{-1, -1, -1}));
    SessionController::I()->setTutorialActive(false);
    missions()->update();
    missions()->ntf_mission_event_change(type(60), 4);
    SessionController::I()->setTutorialActive(true);
    // Ignored during the tutorial: 60 stays at 4, where a counted event would give 8.
    missions()->ntf_mission_event_change(type(60), 4);
    EXPECT_EQ(slot(1)->getProgress(), 4);
    missions()->forceAccomplishMission(MissionController::MISSION_1);
    EXPECT_FALSE(slot(1)->isAccomplished());
    missions()->request_reset_event_mission(type(60));
    EXPECT_EQ(slot(1)->getProgress(), 0);
    // Set before the tutorial ends, so the last event shows that this session blocks counting by
    // itself.
    SessionController::I()->setNextpeerSessionActive(true);
    SessionController::I()->setTutorialActive(false);
    missions()->ntf_mission_event_change(type(60), 4);
    EXPECT_EQ(slot(1)->getProgress(), 0);
}

TEST_F(MissionControllerTest, ACompletionStoresItsFlagAndShowsABannerOnlyDuringPlay) {
    struct Case {
        MenuLogicController::STATE state;
        int banners;
    };
    const Case cases[] = {{MenuLogicController::GAME, 1}, {MenuLogicController::GAME_PAUSED, 0},
                          {MenuLogicController::GAMEOVER, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        startOver();
        // Everything in front of 19 in the list was accomplished earlier.
        storeFlags({18, 60, 49, 43, 56, 83, 66, 31, 30, 40, 44, 152, 33, 153, 75});
        loadLists();
        // The 15 flagged types are passed over, so the slots get the sixteenth type, 19, and the
        // two after it.
        missions()->update();
        ASSERT_EQ(slotTypes(), (std::vector<int>{19, 61, 57}));
        menu->set(c.state);
        // One short of the target of 150, so nothing is stored yet.
        missions()->ntf_mission_event_change(type(19), 149);
        EXPECT_FALSE(flag(19));
        missions()->ntf_mission_event_change(type(19), 1);
        EXPECT_TRUE(flag(19));
        EXPECT_TRUE(missions()->isMissionAccomplished(type(19)));
        EXPECT_TRUE(missions()->isMissionAccomplished(MissionController::MISSION_0));
        EXPECT_TRUE(missions()->isAnyMissionsAccomplished());
        EXPECT_EQ(banners(), c.banners);
        // A completed mission takes no more counts: progress stays at 150 and no second banner
        // appears.
        missions()->ntf_mission_event_change(type(19), 5);
        EXPECT_EQ(banners(), c.banners);
        EXPECT_EQ(slot(0)->getProgress(), 150);
    }
}

TEST_F(MissionControllerTest, ForcingKeepsTheProgressAndTheSpareRowStoresNothing) {
    loadLists();
    missions()->update();
    missions()->ntf_mission_event_change(type(60), 4);
    missions()->forceAccomplishMission(MissionController::MISSION_1);
    EXPECT_EQ(slot(1)->getProgress(), 4);
    EXPECT_TRUE(slot(1)->isAccomplished());
    EXPECT_TRUE(flag(60));

    missions()->ntf_missionCompleted(MissionDef::SPARE);
    EXPECT_FALSE(flag(MissionDef::SPARE));
    EXPECT_TRUE(log.contains("DANGEROUS SPARE MISSION IS IN USE _ SOMETHING IS WRONG"));

    // An event of a type in no slot, and slot numbers outside the three.
    missions()->ntf_mission_event_change(type(61), 4);
    EXPECT_EQ(missions()->getMission_fromMissionEventIdx(type(61)), nullptr);
    // 3 is one past the last slot, and the -1 below one before the first. Both are logged; the
    // lookup gives null and the question gives false.
    EXPECT_EQ(missions()->getMission_fromMissionSlotIdx(static_cast<MissionController::MISSIONIDX>(3)), nullptr);
    EXPECT_TRUE(log.contains("WARNING this is not a valid mission idx"));
    EXPECT_FALSE(missions()->isMissionAccomplished(static_cast<MissionController::MISSIONIDX>(-1)));
    EXPECT_TRUE(log.contains("mission == NULL"));
}

// A run start wipes the 4 counts of the unfinished 60 but keeps the accomplished 18, which still
// waits for its exchange, in advent mode and in regular mode alike.
TEST_F(MissionControllerTest, AnAccomplishedMissionWaitsForItsExchangeThroughAnAdventRunStart) {
    loadLists();
    missions()->update();
    missions()->ntf_mission_event_change(type(60), 4);
    missions()->forceAccomplishMission(MissionController::MISSION_0);
    XmasController::I()->setActive(true);
    missions()->reset();
    EXPECT_TRUE(slot(0)->isAccomplished());
    EXPECT_EQ(slot(1)->getProgress(), 0); // per run
    XmasController::I()->setActive(false);
    missions()->reset();
    EXPECT_TRUE(missions()->isAnyMissionsAccomplished());
}

TEST_F(MissionControllerTest, ClearingRewindsTheListsAndEveryStoredFlag) {
    loadLists();
    missions()->update();
    storeFlags({0, 90, 154, 155});
    testing::internal::CaptureStdout();
    missions()->request_reset_persistence_and_all();
    const std::string out = testing::internal::GetCapturedStdout();
    // The clearing reaches beyond the play list: 0, 154 and 155 do not stand in it.
    for (int t : {0, 90, 154, 155}) EXPECT_FALSE(flag(t)) << t;
    // The accomplished missions are printed twice, yet 155 shows up in just one of the two, since
    // its flag is gone by the other.
    EXPECT_EQ(occurrences(out, "  ----------------- ACCOMPLISHED MISSIONS (SAFE CHECKPOINTS)"), 2);
    EXPECT_EQ(occurrences(out, " mission accomplished:  155"), 1);
    EXPECT_EQ(MissionContainerController::I()->getList(0)->getReadPosition(), 0);
}

} // namespace
