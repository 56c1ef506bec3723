#include "game/missions/CheckpointController.h"

#include <algorithm>

#include "game/core/SessionController.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/missions/CheckpointMissionContainerDef.h"
#include "game/missions/MissionContainerController.h"
#include "game/missions/MissionController.h"
#include "game/services/FlurryController.h"
#include "game/services/GameCenterInfoController.h"
#include "game/xmas/XmasCheckpointController.h"
#include "game/xmas/XmasController.h"
#include "runtime/engine/Store.h"

namespace {
const char* const kMedals = "DIVODUVIV_STARS";
const char* const kRank = "DIVODUVIV_CHECKPOINT";
const char* const kCompletions = "DIVODUVIV_NUM_TIMES_GAME_COMPLETE";

// By the number of completions, from the first.
using Achievement = void (*)();
const Achievement kCompletionAchievements[] = {
    [] { GameCenterInfoController::I()->ntf_complete_all_ranks_once(); },
    [] { GameCenterInfoController::I()->ntf_complete_all_ranks_twice(); },
    [] { GameCenterInfoController::I()->ntf_complete_all_ranks_thrice(); },
};
const int kNumCompletionAchievements = sizeof(kCompletionAchievements) / sizeof(kCompletionAchievements[0]);
} // namespace

CheckpointController::CheckpointController() {
    store.setPrefix("CheckpointController");
    medals = store.ReadInt(kMedals, 0);
}

EnvironmentCheckpointDef::CHECKPOINT CheckpointController::getCurCheckpoint() {
    if (XmasController::I()->isActive()) return XmasCheckpointController::I()->getCheckpoint();
    if (SessionController::I()->getTutorialActive()) return EnvironmentCheckpointDef::TUTORIAL;
    return getLatestCheckpoint();
}

EnvironmentCheckpointDef::CHECKPOINT CheckpointController::getLatestCheckpoint() {
    const int rank = std::clamp(store.ReadInt(kRank, 0), getCheckpointMin(), getCheckpointMax());
    return static_cast<EnvironmentCheckpointDef::CHECKPOINT>(rank);
}

int CheckpointController::getNumTimesFullyCompletedGame() { return store.ReadInt(kCompletions, 0); }

void CheckpointController::request_loadCheckpoint_missions_(EnvironmentCheckpointDef::CHECKPOINT checkpoint) {
    MissionContainerController::I()->request_loadMissionContainersForCheckpoint(checkpoint);
    need = CheckpointMissionContainerDef::I()->getNumStarsToAccomplishCheckpoint(checkpoint);
    name = EnvironmentCtrl::I()->getCheckPointName(checkpoint);
}

float CheckpointController::request_loadCheckpoint_environment_no_headstart() {
    return EnvironmentCtrl::I()->load_checkpoint(getCurCheckpoint(), false, false, nullptr);
}

float CheckpointController::request_loadCheckpoint_environment_headstart() {
    return EnvironmentCtrl::I()->load_checkpoint(getCurCheckpoint(), true, false, nullptr);
}

void CheckpointController::ntfGotOneMoreStar() {
    ++medals;
    store.Write(kMedals, medals);
}

// Written as one: a stop half way would lose the rank the medals had earned, or count a completion while
// the ladder and the mission flags stay as they were. The reports follow what is stored.
bool CheckpointController::ntf_newCheckpointReached() {
    int next = 0;
    int completions = 0;
    bool completed = false;
    {
        eng::Store::Batch whole(eng::Store::get());
        medals = 0;
        store.Write(kMedals, medals);
        next = getLatestCheckpoint() + 1;
        completed = next > getCheckpointMax();
        if (completed) {
            MissionController::I()->request_reset_persistence_and_all();
            completions = getNumTimesFullyCompletedGame() + 1;
            store.Write(kCompletions, completions);
            next = getCheckpointMin();
        }
        store.Write(kRank, next);
    }
    // A batch that failed left the file as it was: memory keeps the file's medals, and a step not stored is
    // not reported.
    medals = store.ReadInt(kMedals, 0);
    if (getLatestCheckpoint() != next) return false;
    // A damaged store may hold a negative count.
    if (completed && completions >= 1 && completions <= kNumCompletionAchievements)
        kCompletionAchievements[completions - 1]();
    FlurryController::I()->ntf_rank(next);
    return completed;
}

void CheckpointController::BUGFIX3_request_check_if_fix_if_necessary() {
    if (need > 0 && medals >= need) medals = need - 1;
}
