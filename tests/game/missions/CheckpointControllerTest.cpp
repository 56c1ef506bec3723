#include "game/missions/CheckpointController.h"

#include <sqlite3.h>

#include <array>
#include <functional>
#include <iostream>
#include <streambuf>

#include "game/platform/GameServiceManager.h"
#include "tests/game/missions/MissionsFixture.h"
#include "tests/support/FullDisk.h"

namespace {

const char* const kMedalsKey = "CheckpointControllerDIVODUVIV_STARS";
const char* const kRankKey = "CheckpointControllerDIVODUVIV_CHECKPOINT";
const char* const kCompletionsKey = "CheckpointControllerDIVODUVIV_NUM_TIMES_GAME_COMPLETE";

class CheckpointControllerTest : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        GameServiceManager::setAnalyticsWatcher(
            [this](const GameServiceManager::AnalyticsEvent& e) { analytics.push_back(e.value); });
    }
    void TearDown() override {
        GameServiceManager::setAnalyticsWatcher(nullptr);
        MissionsFixture::TearDown();
    }
    static CheckpointController* ranks() { return CheckpointController::I(); }
    static int stored(const char* key) { return eng::Store::get()->getInt(key, -1); }
    // A new launch over the same store.
    static void relaunch() {
        delete CheckpointController::existing();
        delete MissionContainerController::existing();
    }
    std::vector<std::string> analytics;
};

// Rank, medals, completions and the flag of mission type 18 as the store file holds them for a next launch,
// read beside the game's own connection: what a stop at this moment would leave; -1 for a missing key.
using Kept = std::array<int, 4>;
Kept keptInTheFile() {
    Kept kept = {-1, -1, -1, -1};
    const char* const keys[] = {kRankKey, kMedalsKey, kCompletionsKey, "MissionControllerMISSIONKEY_18"};
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(eng::Store::get()->path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* find = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?1", -1, &find, nullptr), SQLITE_OK);
    for (size_t i = 0; i < kept.size(); ++i) {
        sqlite3_bind_text(find, 1, keys[i], -1, SQLITE_STATIC);
        if (sqlite3_step(find) == SQLITE_ROW) kept[i] = sqlite3_column_int(find, 0);
        sqlite3_reset(find);
    }
    sqlite3_finalize(find);
    sqlite3_close(db);
    return kept;
}

// Passes standard output on and runs the check at each of its flushes.
class AtEachFlush : public std::streambuf {
public:
    explicit AtEachFlush(std::function<void()> check) : check(std::move(check)), out(std::cout.rdbuf(this)) {}
    ~AtEachFlush() override { std::cout.rdbuf(out); }

protected:
    int overflow(int c) override { return out->sputc(static_cast<char>(c)); }
    std::streamsize xsputn(const char* s, std::streamsize n) override { return out->sputn(s, n); }
    int sync() override {
        check();
        return out->pubsync();
    }

private:
    std::function<void()> check;
    std::streambuf* out;
};

TEST_F(CheckpointControllerTest, AFreshInstallStandsAtTheFirstRankWithNothingCollected) {
    EXPECT_EQ(ranks()->getCurCheckpoint_numberStarsToAccomplish(), 0);
    EXPECT_EQ(ranks()->getCheckpointName(), "not set yet");
    EXPECT_EQ(ranks()->getCurCheckpoint(), 0);
    EXPECT_EQ(ranks()->getCurCheckpointNumber(), 1);
    EXPECT_EQ(ranks()->getNumStars(), 0);
    EXPECT_EQ(ranks()->getNumTimesFullyCompletedGame(), 0);
    EXPECT_EQ(ranks()->getCheckpointMin(), 0);
    EXPECT_EQ(ranks()->getCheckpointMax(), 8);
    ranks()->initialize();
    EXPECT_EQ(ranks()->getCurCheckpoint_numberStarsToAccomplish(), 3);
    EXPECT_EQ(ranks()->getCheckpointName(), EnvironmentCtrl::I()->getCheckPointName(
                                                 static_cast<EnvironmentCheckpointDef::CHECKPOINT>(0)));
    EXPECT_NE(ranks()->getCheckpointName(), "not set yet");
    EXPECT_EQ(MissionContainerController::I()->getNumLists(), 1);
}

TEST_F(CheckpointControllerTest, AMedalIsStoredAtOnceAndAFullRankMovesUpOne) {
    eng::Store::get()->setInt(kMedalsKey, 2);
    ranks()->initialize();
    ranks()->ntfGotOneMoreStar();
    EXPECT_EQ(stored(kMedalsKey), 3);
    EXPECT_FALSE(ranks()->ntf_newCheckpointReached());
    EXPECT_EQ(stored(kMedalsKey), 0);
    EXPECT_EQ(stored(kRankKey), 1);
    EXPECT_EQ(ranks()->getNumStars(), 0);
    EXPECT_EQ(analytics, std::vector<std::string>{"RANK_1"});
    // The step leaves the lists to its caller.
    EXPECT_EQ(ranks()->getCurCheckpoint_numberStarsToAccomplish(), 3);
    ranks()->request_loadCheckpoint_missions();
    EXPECT_EQ(ranks()->getCurCheckpoint_numberStarsToAccomplish(), 4);
    EXPECT_EQ(ranks()->getCurCheckpointNumber(), 2);

    // A stop right after the step keeps 0 medals toward the new rank.
    relaunch();
    EXPECT_EQ(ranks()->getNumStars(), 0);
    EXPECT_EQ(ranks()->getLatestCheckpoint(), 1);
}

TEST_F(CheckpointControllerTest, PassingTheLastRankCompletesTheGameAndStartsTheLadderAgain) {
    struct Case {
        int completionsBefore;
        std::vector<std::string> unlocked;
    };
    const Case cases[] = {
        {0, {"finish_once_id"}}, {1, {"finish_twice_id"}}, {2, {"finish_thrice_id"}}, {3, {}}, {7, {}}, {-5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completionsBefore);
        relaunch();
        analytics.clear();
        eng::Store::get()->setInt(kRankKey, 8);
        eng::Store::get()->setInt(kMedalsKey, 10);
        eng::Store::get()->setInt(kCompletionsKey, c.completionsBefore);
        storeFlags({18, 60, 155});
        ranks()->initialize();
        testing::internal::CaptureStdout();
        EXPECT_TRUE(ranks()->ntf_newCheckpointReached());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(occurrences(out, "Achievement about to be unlocked!"), static_cast<int>(c.unlocked.size()));
        for (const std::string& id : c.unlocked) EXPECT_EQ(occurrences(out, "ID is: " + id + "\n"), 1) << id;
        EXPECT_EQ(stored(kRankKey), 0);
        EXPECT_EQ(stored(kMedalsKey), 0);
        EXPECT_EQ(ranks()->getNumTimesFullyCompletedGame(), c.completionsBefore + 1);
        for (int t : {18, 60, 155}) EXPECT_FALSE(flag(t)) << t;
        EXPECT_EQ(analytics, std::vector<std::string>{"RANK_0"});
    }
}

// The step that completes the game writes the medals, the mission flags, the completion and the rank; a stop
// between them would count a completion on the last rank, or lose the rank the medals earned. The game's
// output during the step and its rank report are moments a stop may come: the file holds all of it or none.
TEST_F(CheckpointControllerTest, AStopDuringTheRankStepKeepsAllOfItOrNone) {
    eng::Store::get()->setInt(kRankKey, 8);
    eng::Store::get()->setInt(kMedalsKey, 10);
    eng::Store::get()->setInt(kCompletionsKey, 1);
    storeFlags({18});
    ranks()->initialize();
    const Kept before = {8, 10, 1, 1}, after = {0, 0, 2, 0};
    ASSERT_EQ(keptInTheFile(), before);
    std::vector<Kept> stops;
    GameServiceManager::setAnalyticsWatcher([&stops](const GameServiceManager::AnalyticsEvent&) {
        stops.push_back(keptInTheFile());
    });
    {
        AtEachFlush output([&stops] { stops.push_back(keptInTheFile()); });
        EXPECT_TRUE(ranks()->ntf_newCheckpointReached());
    }
    ASSERT_GE(stops.size(), 3u);
    for (const Kept& kept : stops) EXPECT_TRUE(kept == before || kept == after) << testing::PrintToString(kept);
    EXPECT_EQ(stops.back(), after) << "the new rank is reported once it is stored";
    EXPECT_EQ(keptInTheFile(), after);
}

// A rank step whose commit fails (a full disk) leaves the file as it was, and the game's memory with it: the
// next medal counts on from the medals the file holds instead of writing over them from nothing.
TEST_F(CheckpointControllerTest, AFailedRankStepKeepsTheMedalsTheFileHolds) {
    FullDisk disk;
    ASSERT_TRUE(eng::Store::get()->open(data.path()));
    eng::Store::get()->setInt(kMedalsKey, 3);
    relaunch();
    ranks()->initialize();
    disk.fill(true);
    EXPECT_FALSE(ranks()->ntf_newCheckpointReached());
    disk.fill(false);
    EXPECT_EQ(stored(kMedalsKey), 3);
    EXPECT_EQ(stored(kRankKey), -1);
    EXPECT_EQ(ranks()->getNumStars(), 3);
    EXPECT_TRUE(analytics.empty()) << "a step not stored is not reported";
    ranks()->ntfGotOneMoreStar();
    EXPECT_EQ(stored(kMedalsKey), 4);
    eng::Store::get()->close();
}

TEST_F(CheckpointControllerTest, TheTutorialAndTheAdventDaysPlayTheirOwnScripts) {
    SessionController::I()->setTutorialActive(true);
    EXPECT_EQ(ranks()->getCurCheckpoint(), EnvironmentCheckpointDef::TUTORIAL);
    ranks()->initialize();
    EXPECT_EQ(ranks()->getCurCheckpoint_numberStarsToAccomplish(), 1);
    // The tutorial ends: the first rank's lists.
    SessionController::I()->setTutorialActive(false);
    ranks()->request_loadCheckpoint_missions();
    EXPECT_EQ(ranks()->getCurCheckpoint_numberStarsToAccomplish(), 3);
    const std::string name = ranks()->getCheckpointName();

    XmasController::I()->setActive(true);
    XmasController::I()->set_xmas_day(static_cast<XMAS_DAY::type>(4));
    EXPECT_EQ(ranks()->getCurCheckpoint(), 18);
    EXPECT_EQ(ranks()->getCurCheckpointNumber(), 19);
    EXPECT_EQ(ranks()->getCurCheckpoint_numberStarsToAccomplish(), 3);
    EXPECT_EQ(ranks()->getCheckpointName(), name);
}

TEST_F(CheckpointControllerTest, TheAdventLevelScriptFollowsTheChosenDay) {
    struct Case {
        int day;
        int checkpoint;
        bool warns;
    };
    const Case cases[] = {{0, 14, false}, {24, 38, false}, {XMAS_DAY::NONE, 13, true}, {25, 13, true}, {-1, 13, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        log.clear();
        XmasController::I()->set_xmas_day(static_cast<XMAS_DAY::type>(c.day));
        log.clear();
        EXPECT_EQ(XmasCheckpointController::I()->getCheckpoint(), c.checkpoint);
        EXPECT_EQ(log.contains("TYPE WAS NOT RECOGNIZED"), c.warns);
    }
}

TEST_F(CheckpointControllerTest, StoredValuesOutsideTheLadderAreBroughtBackWhenRead) {
    struct Case {
        int storedRank;
        int rank;
    };
    const Case cases[] = {{3, 3}, {42, 8}, {-3, 0}, {9, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedRank);
        // Read at every query, not only at creation.
        eng::Store::get()->setInt(kRankKey, c.storedRank);
        EXPECT_EQ(ranks()->getLatestCheckpoint(), c.rank);
        EXPECT_EQ(ranks()->getCurCheckpointNumber(), c.rank + 1);
    }
}

TEST_F(CheckpointControllerTest, APanelNeverStartsFull) {
    struct Case {
        int storedMedals;
        bool loaded;
        int shown;
    };
    // Rank 0 needs 3; before any load the need is 0 and nothing is lowered.
    const Case cases[] = {{10, true, 2}, {3, true, 2}, {2, true, 2}, {0, true, 0}, {10, false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedMedals);
        relaunch();
        eng::Store::get()->setInt(kMedalsKey, c.storedMedals);
        if (c.loaded) ranks()->initialize();
        ranks()->BUGFIX3_request_check_if_fix_if_necessary();
        EXPECT_EQ(ranks()->getNumStars(), c.shown);
        // In memory only, until the next medal.
        EXPECT_EQ(stored(kMedalsKey), c.storedMedals);
    }
    ranks()->initialize();
    ranks()->BUGFIX3_request_check_if_fix_if_necessary();
    ranks()->ntfGotOneMoreStar();
    EXPECT_EQ(stored(kMedalsKey), 3);
}

} // namespace
