#pragma once
#include "game/core/Singleton.h"
#include "game/level/EnvironmentCheckpointDef.h"

// The progression's checkpoint: which script a run plays, and the steps that load its river.
class CheckpointController : public Singleton<CheckpointController> {
public:
    // The advent day's script while the advent runs, the tutorial's during the tutorial, otherwise the
    // reached rank (the first until ranks are kept).
    EnvironmentCheckpointDef::CHECKPOINT getCurCheckpoint() const;
    float request_loadCheckpoint_environment_no_headstart();
    float request_loadCheckpoint_environment_headstart();
    // The 1-based rank; the first until progression is kept.
    int getCurCheckpointNumber() const { return 1; }
};
