#pragma once
#include "game/run/EntityShowingNothing.h"

// The banner of a completed mission.
class MissionCompletedNotification2 : public EntityShowingNothing {
public:
    explicit MissionCompletedNotification2(int) {}
};
