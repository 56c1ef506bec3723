#pragma once
#include "game/core/Singleton.h"
#include "game/level/EnvironmentCheckpointDef.h"
#include "game/missions/CheckpointMissionContainer.h"

class CheckpointMissionContainerDef : public Singleton<CheckpointMissionContainerDef> {
public:
    // Owned by the caller. Checkpoints without lists (tutorial, advent days, online race, unknown) need 1 medal.
    CheckpointMissionContainer* getMissionContainer(EnvironmentCheckpointDef::CHECKPOINT cp);
    int getNumStarsToAccomplishCheckpoint(EnvironmentCheckpointDef::CHECKPOINT cp);
};
