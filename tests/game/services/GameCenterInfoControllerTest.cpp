/*
 * Checks which achievements are unlocked, and which Java calls go out, when records and milestones
 * are reported. A points record goes to the leaderboard and then unlocks every step it reaches;
 * the other records and milestones unlock achievements only. The tests wrap a report in unlockedBy
 * to get the ids it unlocked, and read the order of the outgoing calls from the captured log.
 */
#include "game/services/GameCenterInfoController.h"

#include "tests/game/services/ReportsFixture.h"

namespace {

using Ids = std::vector<std::string>;

// Sorted by rising threshold, so the ids a score unlocks are always a run from the start of this
// list. firstScoreIds depends on that order.
const Ids kScoreIds = {"score_10k_id",  "score_20k_id",  "score_30k_id",  "score_40k_id",
                       "score_50k_id",  "score_60k_id",  "score_80k_id",  "score_100k_id",
                       "score_120k_id", "score_140k_id", "score_180k_id", "score_200k_id"};

// n may be at most 12, the size of the list; a larger one would read past its end.
Ids firstScoreIds(std::size_t n) { return Ids(kScoreIds.begin(), kScoreIds.begin() + n); }

class GameCenterInfoControllerTest : public ReportsFixture {
protected:
    GameCenterInfoController& service() { return *GameCenterInfoController::I(); }
};

TEST_F(GameCenterInfoControllerTest, APointsRecordGoesToTheBoardFirstThenEveryStepItReaches) {
    LogCapture log;
    // 25000 passes the steps at 10000 and 20000 but not the one at 30000, hence two ids and, with
    // the score, three calls.
    const Ids ids = unlockedBy([&] { service().ntf_new_record_singlerun_POINTS(25000); });
    EXPECT_EQ(ids, (Ids{"score_10k_id", "score_20k_id"}));
    EXPECT_EQ(javaCalls(log), (Ids{"invokeScore", "invokeAchievement", "invokeAchievement"}));
}

TEST_F(GameCenterInfoControllerTest, ScoreStepsAreReachedAtTheirThresholdAndNotBefore) {
    struct Case {
        int points;
        std::size_t unlocked;
    };
    // 159999 reaches ten steps because the tenth lies at 140000 and the eleventh at 180000.
    std::vector<Case> cases = {{0, 0}, {159999, 10}, {2000000, 12}, {-5, 0}};
    // The threshold of each step in the order of the ids; there is no 160000 step.
    const int thresholds[] = {10000, 20000, 30000, 40000, 50000, 60000, 80000, 100000, 120000, 140000, 180000, 200000};
    // Adds a case one point below each threshold and one exactly on it. For step 6, 79999 unlocks
    // six ids and 80000 unlocks seven.
    for (std::size_t step = 0; step < kScoreIds.size(); ++step) {
        cases.push_back({thresholds[step] - 1, step});
        cases.push_back({thresholds[step], step + 1});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        LogCapture log;
        EXPECT_EQ(unlockedBy([&] { service().ntf_new_record_singlerun_POINTS(c.points); }), firstScoreIds(c.unlocked));
        // The score goes out even when it reaches no step.
        ASSERT_FALSE(javaCalls(log).empty());
        EXPECT_EQ(javaCalls(log).front(), "invokeScore");
    }
}

TEST_F(GameCenterInfoControllerTest, DistanceAndStarMilestones) {
    using Report = void (GameCenterInfoController::*)(int);
    // A value unlocks every milestone it reaches, not just the highest: a lifetime distance of
    // 50000 gives both the 10k and the 50k id.
    const struct {
        Report report;
        int value;
        Ids unlocked;
    } cases[] = {
        {&GameCenterInfoController::ntf_new_record_singlerun_CHASEDIST, 2999, {}},
        {&GameCenterInfoController::ntf_new_record_singlerun_CHASEDIST, 3000, {"single_distance_3k_id"}},
        {&GameCenterInfoController::ntf_new_record_singlerun_STARS, 999, {}},
        {&GameCenterInfoController::ntf_new_record_singlerun_STARS, 1000, {"collect_stars_1k_id"}},
        {&GameCenterInfoController::ntf_new_record_lifetime_CHASEDIST, 9999, {}},
        {&GameCenterInfoController::ntf_new_record_lifetime_CHASEDIST, 10000, {"lifetime_distance_10k_id"}},
        {&GameCenterInfoController::ntf_new_record_lifetime_CHASEDIST, 50000,
         {"lifetime_distance_10k_id", "lifetime_distance_50k_id"}},
        {&GameCenterInfoController::ntf_new_record_lifetime_STARS, 99999, {}},
        {&GameCenterInfoController::ntf_new_record_lifetime_STARS, 100000, {"lifetime_stars_100k_id"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        LogCapture log;
        EXPECT_EQ(unlockedBy([&] { (service().*c.report)(c.value); }), c.unlocked);
        // No leaderboard for these.
        EXPECT_EQ(javaCalls(log), Ids(c.unlocked.size(), "invokeAchievement"));
    }
}

TEST_F(GameCenterInfoControllerTest, MilestonesOfComboAndCompletions) {
    using Milestone = void (GameCenterInfoController::*)();
    const struct {
        Milestone milestone;
        const char* id;
    } cases[] = {
        {&GameCenterInfoController::ntf_got_100_stars_in_a_row, "combo_100_id"},
        {&GameCenterInfoController::ntf_complete_all_ranks_once, "finish_once_id"},
        {&GameCenterInfoController::ntf_complete_all_ranks_twice, "finish_twice_id"},
        {&GameCenterInfoController::ntf_complete_all_ranks_thrice, "finish_thrice_id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(unlockedBy([&] { (service().*c.milestone)(); }), Ids{c.id});
        // The flag is stored under the achievement's own id.
        EXPECT_TRUE(storedFlag(c.id));
    }
}

TEST_F(GameCenterInfoControllerTest, AnUnlockAsksTheOnlineTestThenSendsAndStoresItsFlagEveryTime) {
    // The second round starts with the flag already stored and expects the same calls, so a stored
    // flag must not suppress sending.
    for (int round = 0; round < 2; ++round) {
        LogCapture log;
        EXPECT_EQ(unlockedBy([&] { service().unlock_achivement("score_10k_id"); }), Ids{"score_10k_id"});
        EXPECT_EQ(log.texts(), (Ids{"AndroidCommunication isOnline", "AndroidCommunication achievement ",
                                    "No Java VM present: invokeAchievement is skipped"}));
        EXPECT_TRUE(storedFlag("score_10k_id"));
    }
    EXPECT_FALSE(storedFlag("score_20k_id"));
}

TEST_F(GameCenterInfoControllerTest, TheLeaderboardIsSentWithoutAnOnlineTest) {
    LogCapture log;
    service().sumbit_leaderboard("highscores", 42);
    // The whole log is compared, so a line from an online test would make this fail.
    EXPECT_EQ(log.texts(),
              (Ids{"AndroidCommunication invokeScore ", "No Java VM present: invokeScore is skipped"}));
}

} // namespace
