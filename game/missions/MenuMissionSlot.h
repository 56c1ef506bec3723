#pragma once

class MissionBase;

// One slot of the after-run snapshot. The missions belong to the mission controller.
struct MenuMissionSlot {
    MissionBase* oldMission = nullptr;
    // Set only when the old mission was accomplished and the slot was refilled.
    MissionBase* newMission = nullptr;
    bool accomplished = false;
};
