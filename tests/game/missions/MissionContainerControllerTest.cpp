/*
 * Checks the lists from which missions are drawn, the table that assigns them to checkpoints, and
 * the controller that reads them in order. Loading a checkpoint appends its lists to those already
 * held and sets the cursor to the first; a draw takes the next entry of the list under the cursor.
 * A list that runs out answers null and moves the cursor on, and past the last list the spare
 * mission comes instead. The tests count on starting with nothing loaded and the cursor at -1.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "tests/game/missions/MissionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableDigest.h"

namespace {

class MissionListsTest : public MissionTest {
protected:
    static MissionContainerController* lists() { return MissionContainerController::I(); }
    static void load(int cp) {
        lists()->request_loadMissionContainersForCheckpoint(static_cast<EnvironmentCheckpointDef::CHECKPOINT>(cp));
    }
    // The type of the next draw, -1 for a null answer.
    static int draw() {
        // The caller owns the drawn mission, so it is held here and freed once its number is read.
        const std::unique_ptr<MissionBase> mission(lists()->request_mission());
        return mission ? mission->getMissionEventIdx() : -1;
    }
    // Copies the entries, since the list built for this call is destroyed on return.
    static std::vector<int> entriesOf(int id) {
        const std::unique_ptr<MissionContainer> list(
            MissionContainerDef::I()->createMissionContainer(static_cast<MISSION_CONTAINER_DEF>(id)));
        return {list->getEntries().begin(), list->getEntries().end()};
    }
    static const int kPlayLength = 46;
};

TEST_F(MissionListsTest, ListsHoldOnlyMissionsWithARow) {
    const size_t sizes[] = {30, 3, 3, kPlayLength};
    for (int id = 0; id < NUM_MISSION_CONTAINERS; ++id) {
        const std::vector<int> entries = entriesOf(id);
        EXPECT_EQ(entries.size(), sizes[id]) << id;
        for (int type : entries) EXPECT_NE(create(type), nullptr) << type;
    }
    const std::vector<int> play = entriesOf(CONTAINER_PLAY);
    EXPECT_EQ((std::vector<int>{play[0], play[1], play[2]}), (std::vector<int>{18, 60, 49}));
    // 46 entries with 45 different types: only 66 stands twice, at positions 6 and 19.
    EXPECT_EQ(std::set<int>(play.begin(), play.end()).size(), 45u);
    EXPECT_EQ(play[6], 66);
    EXPECT_EQ(play[19], 66);
    for (int type : play) {
        EXPECT_TRUE((type >= MissionDef::FIRST_REGULAR && type < MissionDef::FIRST_XMAS) ||
                    type == MissionDef::DESTRUCTIVE_UPGRADE || type == MissionDef::DESTRUCTIVE_USE)
            << type;
    }
    // The odd-target rows stand only in the first test list.
    for (int type : {72, 79, 82}) {
        EXPECT_EQ(std::count(play.begin(), play.end(), type), 0) << type;
        const std::vector<int> test1 = entriesOf(CONTAINER_TEST1);
        EXPECT_EQ(std::count(test1.begin(), test1.end(), type), 1) << type;
    }
    EXPECT_EQ(entriesOf(CONTAINER_TEST2), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(entriesOf(CONTAINER_TEST3), (std::vector<int>{15, 16, 17}));
}

TEST_F(MissionListsTest, EveryListHoldsTheEntriesOfItsDefinition) {
    // One line per list: id|name|entries in drawing order, joined by ",".
    std::string dump;
    for (int id = 0; id < NUM_MISSION_CONTAINERS; ++id) {
        const std::unique_ptr<MissionContainer> list(
            MissionContainerDef::I()->createMissionContainer(static_cast<MISSION_CONTAINER_DEF>(id)));
        dump += std::to_string(id) + "|" + list->getName() + "|";
        const std::vector<int> entries = entriesOf(id);
        for (size_t i = 0; i < entries.size(); ++i) dump += (i ? "," : "") + std::to_string(entries[i]);
        dump += "\n";
    }
    // Digest of the four lists as written out apart from the code.
    EXPECT_EQ(tableDigest(dump), 0x47bfd970a98246b1u) << dump;
}

TEST_F(MissionListsTest, UnknownListIdGivesAnEmptyListWithTheWarning) {
    // 4 and -1 lie just outside the valid ids 0 to 3. An empty list object comes back and not
    // null, as entriesOf() follows the pointer unchecked.
    for (int id : {4, -1}) {
        testing::internal::CaptureStdout();
        EXPECT_TRUE(entriesOf(id).empty());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), " WARNING createMissionContainer IDX NOT RECOGNIZED\n");
    }
}

TEST_F(MissionListsTest, CheckpointTable) {
    // Medals needed by checkpoints 0 to 12. The first ten share the play list, the last three take
    // the test lists 0 to 2: checkpoint 12 gives list 2 and the name CP_TEST3.
    const int medals[] = {3, 4, 5, 6, 7, 8, 9, 10, 10, 1, 3, 4, 1};
    for (int cp = 0; cp <= 12; ++cp) {
        const auto checkpoint = static_cast<EnvironmentCheckpointDef::CHECKPOINT>(cp);
        const std::unique_ptr<CheckpointMissionContainer> record(
            CheckpointMissionContainerDef::I()->getMissionContainer(checkpoint));
        ASSERT_EQ(record->listIds.size(), 1u);
        EXPECT_EQ(record->listIds[0], cp < 10 ? CONTAINER_PLAY : cp - 10) << cp;
        EXPECT_EQ(record->name, cp == 0 ? "CP_1" : cp < 10 ? "CP_2" : "CP_TEST" + std::to_string(cp - 9));
        EXPECT_EQ(record->medalsNeeded, medals[cp]) << cp;
        EXPECT_EQ(CheckpointMissionContainerDef::I()->getNumStarsToAccomplishCheckpoint(checkpoint), medals[cp]);
    }
    // The tutorial, the advent days, the online race and anything beyond.
    std::vector<int> listless = {-1, 100};
    for (int cp = 13; cp <= 40; ++cp) listless.push_back(cp);
    for (int cp : listless) {
        const auto checkpoint = static_cast<EnvironmentCheckpointDef::CHECKPOINT>(cp);
        const std::unique_ptr<CheckpointMissionContainer> record(
            CheckpointMissionContainerDef::I()->getMissionContainer(checkpoint));
        EXPECT_TRUE(record->listIds.empty()) << cp;
        EXPECT_EQ(record->name, "not set");
        // The need is 1 and not 0 without a list, so zero medals do not fulfil it.
        EXPECT_EQ(record->medalsNeeded, 1);
        EXPECT_EQ(CheckpointMissionContainerDef::I()->getNumStarsToAccomplishCheckpoint(checkpoint), 1);
    }
}

TEST_F(MissionListsTest, NothingLoadedGivesTheSpareMission) {
    EXPECT_FALSE(lists()->moreMissionsAreAvailable());
    EXPECT_EQ(lists()->getCursor(), -1);
    LogCapture log;
    EXPECT_EQ(draw(), MissionDef::SPARE);
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.texts()[2], "MissionContainerController::request_mission WARNING : no mission container available ");
}

TEST_F(MissionListsTest, DrawingRunsThroughTheListThenSignalsItsEnd) {
    load(0);
    EXPECT_EQ(lists()->getNumLists(), 1);
    EXPECT_EQ(lists()->getCursor(), 0);
    EXPECT_EQ(lists()->getMedalsNeeded(), 3);
    EXPECT_EQ(lists()->getCheckpointName(), "CP_1");
    const std::vector<int> play = entriesOf(CONTAINER_PLAY);
    for (int i = 0; i < kPlayLength; ++i) ASSERT_EQ(draw(), play[i]) << i;
    // The 47th draw finds the list at its end, answers null and moves the cursor from 0 to 1. The
    // 48th finds no list there and gets the spare mission with a warning, while the cursor stays
    // at 1.
    EXPECT_EQ(draw(), -1);
    EXPECT_EQ(lists()->getCursor(), 1);
    EXPECT_FALSE(lists()->moreMissionsAreAvailable());
    LogCapture log;
    EXPECT_EQ(draw(), MissionDef::SPARE);
    EXPECT_TRUE(log.contains("no mission container available"));
    EXPECT_EQ(lists()->getCursor(), 1);
}

TEST_F(MissionListsTest, EveryLoadAppendsAFreshCopyAndResumesAtTheFirstList) {
    load(3);
    for (int i = 0; i < 10; ++i) draw();
    load(3);
    EXPECT_EQ(lists()->getNumLists(), 2);
    EXPECT_EQ(lists()->getCursor(), 0);
    // The first list keeps its read position through the second load: ten entries are gone, so
    // this draw is its eleventh. The fresh copy is reached only after the null that ends the first
    // list, and starts again at 18.
    EXPECT_EQ(draw(), 44);
    for (int i = 11; i < kPlayLength; ++i) draw();
    EXPECT_EQ(draw(), -1);
    EXPECT_EQ(draw(), 18);
    EXPECT_EQ(lists()->getCursor(), 1);
}

TEST_F(MissionListsTest, ListlessCheckpointsAddNothingButResetTheCursor) {
    for (int cp : {13, 14, 38}) {
        load(cp);
        EXPECT_EQ(lists()->getNumLists(), 0);
        EXPECT_EQ(lists()->getCursor(), 0);
        EXPECT_FALSE(lists()->moreMissionsAreAvailable());
    }
    load(0);
    for (int i = 0; i <= kPlayLength; ++i) draw();
    EXPECT_EQ(lists()->getCursor(), 1);
    // Moves the cursor back to 0 without rewinding, so the used-up list is met again and answers
    // null once more.
    load(13);
    EXPECT_EQ(lists()->getNumLists(), 1);
    EXPECT_EQ(lists()->getCursor(), 0);
    EXPECT_EQ(lists()->getMedalsNeeded(), 1);
    EXPECT_EQ(draw(), -1) << "the list stays used up";
}

TEST_F(MissionListsTest, RewindClampsTheCursorAndRewindsEveryList) {
    for (int i = 0; i < 3; ++i) load(1);
    // Each list takes 46 entries and one null, so 141 draws put the cursor at 3, one past the last
    // list.
    for (int i = 0; i < 3 * (kPlayLength + 1); ++i) draw();
    EXPECT_EQ(lists()->getCursor(), 3);
    lists()->request_reset();
    // The cursor comes back to the last list and no further: lists 0 and 1 are rewound too, but
    // the next draw is from list 2.
    EXPECT_EQ(lists()->getCursor(), 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lists()->getList(i)->getReadPosition(), 0);
    EXPECT_EQ(draw(), 18);
    EXPECT_EQ(lists()->getList(2)->getReadPosition(), 1);
    EXPECT_EQ(lists()->getList(0)->getReadPosition(), 0);
}

TEST_F(MissionListsTest, RewindInTheMiddleKeepsTheCursor) {
    for (int i = 0; i < 3; ++i) load(1);
    // 49 draws use up list 0 with its null and take two entries of list 1. Without the rewind the
    // next draw would be the third entry, 49; after it the list begins again at 18.
    for (int i = 0; i < kPlayLength + 3; ++i) draw();
    EXPECT_EQ(lists()->getCursor(), 1);
    lists()->request_reset();
    EXPECT_EQ(lists()->getCursor(), 1);
    EXPECT_EQ(draw(), 18);
}

TEST_F(MissionListsTest, RewindWithNothingLoadedOnlyWarns) {
    LogCapture log;
    lists()->request_reset();
    EXPECT_EQ(lists()->getCursor(), -1);
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.texts()[2], "MissionContainerController::request_reset somwthing is not right here");
}

} // namespace
