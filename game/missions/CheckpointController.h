#pragma once
#include "game/core/Singleton.h"

// The player's progression through the checkpoints.
class CheckpointController : public Singleton<CheckpointController> {
public:
    // The 1-based rank; the first until progression is kept.
    int getCurCheckpointNumber() const { return 1; }
};
