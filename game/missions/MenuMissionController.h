#pragma once
#include <map>

#include "game/core/Singleton.h"
#include "game/missions/MenuMissionSlot.h"
#include "game/missions/MissionController.h"

// The snapshot of the three slots that the goals page and the score page's medal exchange show after a
// run: each slot's mission before the refill and, for an accomplished one, the mission that replaced it.
class MenuMissionController : public Singleton<MenuMissionController> {
public:
    MenuMissionController() = default;

    void refresh_dont_fetch_new_missions();
    // Also refills the accomplished slots at once.
    void refresh_fetch_new_missions();

    // Null with a warning for a slot that is not recorded.
    MissionBase* getMission_old(MissionController::MISSIONIDX slot) const;
    MissionBase* getMission_new(MissionController::MISSIONIDX slot) const;
    bool isMissionAccomplished(MissionController::MISSIONIDX slot) const;
    bool isAnyMissionAccomplished() const;

private:
    void getInfo_old(MissionController::MISSIONIDX slot);
    void getInfo_new(MissionController::MISSIONIDX slot);
    const MenuMissionSlot* find(MissionController::MISSIONIDX slot) const;

    std::map<MissionController::MISSIONIDX, MenuMissionSlot> slots;
};
