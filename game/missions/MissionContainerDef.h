#pragma once
#include "game/core/Singleton.h"
#include "game/missions/MissionContainer.h"

// The mission lists: three test lists and the list the game is played with.
enum MISSION_CONTAINER_DEF : int {
    CONTAINER_TEST1 = 0,
    CONTAINER_TEST2 = 1,
    CONTAINER_TEST3 = 2,
    CONTAINER_PLAY = 3,
    NUM_MISSION_CONTAINERS = 4
};

class MissionContainerDef : public Singleton<MissionContainerDef> {
public:
    // A fresh copy of the list, owned by the caller; an unknown id gives an empty list.
    MissionContainer* createMissionContainer(MISSION_CONTAINER_DEF id);
};
