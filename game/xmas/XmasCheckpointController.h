#pragma once
#include "game/core/Singleton.h"
#include "game/level/EnvironmentCheckpointDef.h"

// The level script of the chosen advent day.
class XmasCheckpointController : public Singleton<XmasCheckpointController> {
public:
    // The tutorial's script, after a warning, while no day is chosen.
    EnvironmentCheckpointDef::CHECKPOINT getCheckpoint() const;
};
