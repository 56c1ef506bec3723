/*
 * Compares records and totals with fixed threshold tables and unlocks an achievement for each step
 * reached; milestones without a number unlock theirs directly. All unlocks meet in
 * unlock_achivement, which checks the connection, sends the unlock and then notes it in the store.
 * Points also go to the leaderboard. Callers decide what counts as a record, as nothing here
 * compares a value with an earlier one.
 */
#include "game/services/GameCenterInfoController.h"

#include <iostream>

namespace {
using Step = GameCenterInfoController::Step;

// There is no 160000 step.
const Step kScoreSteps[] = {
    {"score_10k_id", 10000},   {"score_20k_id", 20000},   {"score_30k_id", 30000},   {"score_40k_id", 40000},
    {"score_50k_id", 50000},   {"score_60k_id", 60000},   {"score_80k_id", 80000},   {"score_100k_id", 100000},
    {"score_120k_id", 120000}, {"score_140k_id", 140000}, {"score_180k_id", 180000}, {"score_200k_id", 200000},
};
// Tables of one row still go through unlockReached, so a further step needs only another row.
const Step kSingleDistanceSteps[] = {{"single_distance_3k_id", 3000}};
const Step kSingleStarsSteps[] = {{"collect_stars_1k_id", 1000}};
const Step kLifetimeDistanceSteps[] = {{"lifetime_distance_10k_id", 10000}, {"lifetime_distance_50k_id", 50000}};
const Step kLifetimeStarsSteps[] = {{"lifetime_stars_100k_id", 100000}};

const char* const kLeaderboard = "highscores";
} // namespace

// The prefix is set before any unlock can write, so the achievement ids are stored under this
// class's name.
GameCenterInfoController::GameCenterInfoController() { mStore.setPrefix("GameCenterInfoController"); }

// Thresholds are inclusive, and the loop does not stop at the first match: 65000 points unlock the
// six steps from 10000 to 60000. Lower steps are thus sent again with each higher record, which
// also makes up for unlocks dropped while offline.
template <std::size_t N> void GameCenterInfoController::unlockReached(const Step (&steps)[N], int value) {
    for (const Step& step : steps)
        if (value >= step.threshold) unlock_achivement(step.id);
}

// The score is submitted even when it reaches no step.
void GameCenterInfoController::ntf_new_record_singlerun_POINTS(int points) {
    sumbit_leaderboard(kLeaderboard, points);
    unlockReached(kScoreSteps, points);
}

void GameCenterInfoController::ntf_new_record_singlerun_CHASEDIST(int metres) {
    unlockReached(kSingleDistanceSteps, metres);
}

void GameCenterInfoController::ntf_new_record_singlerun_STARS(int stars) { unlockReached(kSingleStarsSteps, stars); }

void GameCenterInfoController::ntf_new_record_lifetime_CHASEDIST(int metres) {
    unlockReached(kLifetimeDistanceSteps, metres);
}

void GameCenterInfoController::ntf_new_record_lifetime_STARS(int stars) { unlockReached(kLifetimeStarsSteps, stars); }

void GameCenterInfoController::ntf_got_100_stars_in_a_row() { unlock_achivement("combo_100_id"); }

void GameCenterInfoController::ntf_complete_all_ranks_once() { unlock_achivement("finish_once_id"); }

void GameCenterInfoController::ntf_complete_all_ranks_twice() { unlock_achivement("finish_twice_id"); }

void GameCenterInfoController::ntf_complete_all_ranks_thrice() { unlock_achivement("finish_thrice_id"); }

void GameCenterInfoController::unlock_achivement(const std::string& id) {
    std::cout << "Achievement about to be unlocked! ID is: " << id << std::endl;
    // Leaving before the write keeps the store from recording an unlock that was never sent.
    if (!mServices.IsOnline()) return;
    mServices.UnlockAchievement(id);
    mStore.Write(id, true);
}

// No connection check is made here, unlike for unlocks; the score is handed over in either case.
void GameCenterInfoController::sumbit_leaderboard(const std::string& board, int score) {
    mServices.ApplyScore(board, score);
}
