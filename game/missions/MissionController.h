#pragma once
#include <array>
#include <memory>
#include <vector>

#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"
#include "game/missions/MissionBase.h"

// The three missions of the regular game, one per slot, refilled from the mission lists, and the stored
// flags of the mission types accomplished since the flags were last cleared.
class MissionController : public Singleton<MissionController> {
public:
    enum MISSIONIDX : int { MISSION_0 = 0, MISSION_1 = 1, MISSION_2 = 2, NUM_MISSIONS = 3 };

    MissionController();

    // A pending refill, outside the tutorial. While no mission list is loaded it stays pending.
    void update();
    // Empties the accomplished slots and asks for a refill; refused while a slot is empty.
    void request_fetchNewMissions();
    bool allSlotMissionsExist() const;
    // Null for an empty slot; an index outside the slots warns.
    MissionBase* getMission_fromMissionSlotIdx(MISSIONIDX slot) const;
    MissionBase* getMission_fromMissionEventIdx(MissionDef::MISSION_TYPE type) const;
    bool isMissionAccomplished(MISSIONIDX slot) const;
    // The stored flag of the type.
    bool isMissionAccomplished(MissionDef::MISSION_TYPE type);
    bool isAnyMissionsAccomplished() const;

    void ntf_mission_event_change(MissionDef::MISSION_TYPE type, int n);
    void request_reset_event_mission(MissionDef::MISSION_TYPE type);
    void ntf_missionCompleted(MissionDef::MISSION_TYPE type);
    void forceAccomplishMission(MISSIONIDX slot);
    void reset();
    void request_reset_persistence_and_all();

    // Missions that left their slots stay alive until the next after-run snapshot of the slots is taken,
    // since the missions page may still show them; call it when that snapshot is taken.
    void request_release_dropped_missions() { dropped.clear(); }

    bool ensureActiveMissions();
    // Owned by the caller; null when no usable mission was drawn.
    MissionBase* fetchMission();
    void ensureActiveMissions_bugfix1();

private:
    enum REFILL : int { REFILL_REQUESTED = 1, REFILL_NONE = 2 };

    static std::string flagName(int type);
    bool validSlot(MISSIONIDX slot, const char* function) const;
    bool isInASlot(MissionDef::MISSION_TYPE type) const;
    void drop(int slot);
    void writeAccomplishedList();

    std::array<std::unique_ptr<MissionBase>, NUM_MISSIONS> slots;
    int refill = REFILL_REQUESTED;
    Divoduviv store;
    std::vector<std::unique_ptr<MissionBase>> dropped;
    bool warnedNoLists = false;
};
