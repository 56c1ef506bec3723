#pragma once
#include "game/core/Singleton.h"

class MissionBase;
class MissionMenu;
class MissionPanel;

// Builds the panel of a mission at its slot's place on the page and fills it from the mission.
class MissionPanelCreator : public Singleton<MissionPanelCreator> {
public:
    // The slot the panel stands for, top to bottom.
    enum MISSIONPANELTYPE : int { UPPER = 0, CENTER = 1, LOWER = 2 };

    MissionPanelCreator() = default;

    // Null with a warning without a mission or for another type. markCompleted gives an accomplished
    // mission the completed look.
    MissionPanel* createMissionPanel(MissionBase* mission, MISSIONPANELTYPE type, MissionMenu* owner,
                                     bool markCompleted);
    // The screen fraction at which the panel of the type stands.
    static float getPanelY(MISSIONPANELTYPE type);
};
