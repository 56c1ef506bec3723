#pragma once
#include <string>
#include <vector>

#include "game/missions/MissionContainerDef.h"

// The mission lists a checkpoint draws from and the medals that pass it.
class CheckpointMissionContainer {
public:
    std::vector<MISSION_CONTAINER_DEF> listIds;
    std::string name = "not set";
    int medalsNeeded = 0;
};
