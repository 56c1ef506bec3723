#pragma once
#include <string>

#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"
#include "game/level/EnvironmentCheckpointDef.h"

// The player's rank on the ladder of checkpoints, the medals collected toward the next one and how often
// the whole ladder was climbed; also which script a run plays and the steps that load its river.
// The rank and the completions are read from the store at every query, so every reader sees a change.
class CheckpointController : public Singleton<CheckpointController> {
public:
    CheckpointController();

    void initialize() { request_loadCheckpoint_missions(); }
    // The advent day's script while the advent runs, the tutorial's during the tutorial, otherwise the rank.
    EnvironmentCheckpointDef::CHECKPOINT getCurCheckpoint();
    // A damaged stored rank is brought into the ladder.
    EnvironmentCheckpointDef::CHECKPOINT getLatestCheckpoint();
    int getCurCheckpointNumber() { return getCurCheckpoint() + 1; }
    int getCheckpointMin() const { return 0; }
    int getCheckpointMax() const { return EnvironmentCheckpointDef::LAST_RANK; }
    int getNumStars() const { return medals; }
    int getCurCheckpoint_numberStarsToAccomplish() const { return need; }
    std::string getCheckpointName() const { return name; }
    int getNumTimesFullyCompletedGame();

    void request_loadCheckpoint_missions() { request_loadCheckpoint_missions_(getCurCheckpoint()); }
    void request_loadCheckpoint_missions_(EnvironmentCheckpointDef::CHECKPOINT checkpoint);
    float request_loadCheckpoint_environment_no_headstart();
    float request_loadCheckpoint_environment_headstart();

    void ntfGotOneMoreStar();
    // True when this step passed the last rank.
    bool ntf_newCheckpointReached();
    void ntf_tutorialCheckpointDone() {}
    // A panel never starts full, whatever count a stop left in the store.
    void BUGFIX3_request_check_if_fix_if_necessary();

private:
    Divoduviv store;
    int medals = 0;
    int need = 0;
    std::string name = "not set yet";
};
