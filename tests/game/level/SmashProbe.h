#pragma once
#include "game/missions/MissionEventController.h"

// Counts the smashes by the destructive power-up that reach the missions, and relays nothing.
struct SmashProbe final : MissionEventController {
    void ntf_destructive_powerup_destroy_obstacle() override { ++count; }
    int count = 0;
};
