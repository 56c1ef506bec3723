#pragma once
#include <array>
#include <memory>

#include "game/core/Singleton.h"
#include "game/missions/MissionBase.h"

// The three missions of the chosen advent day, counted while the advent runs. They must all be
// accomplished in one run; the best count of a run is kept per day.
class XmasMissionController : public Singleton<XmasMissionController> {
public:
    enum MISSIONIDX : int { MISSION_0 = 0, MISSION_1 = 1, MISSION_2 = 2, NUM_MISSIONS = 3 };

    // The chosen day's missions, created fresh.
    void request_fetchNewMissions();
    int ntf_mission_event_change(MissionDef::MISSION_TYPE type, int n);
    int request_reset_event_mission(MissionDef::MISSION_TYPE type);
    void ntf_missionCompleted(MissionDef::MISSION_TYPE type);

    MissionBase* getMission_fromMissionEventIdx(MissionDef::MISSION_TYPE type) const;
    MissionBase* getMission_fromMissionSlotIdx(MISSIONIDX slot) const;
    bool isMissionAccomplished(MISSIONIDX slot) const;
    // Empty slots are skipped: with no missions at all this is true.
    bool isAllMissionsAccomplished() const;
    int getNumAccomplishedMissions() const;
    bool isMissionActive(MissionDef::MISSION_TYPE type) const { return getMission_fromMissionEventIdx(type); }
    bool isAnyMissionsAccomplished() const { return getNumAccomplishedMissions() > 0; }
    bool allSlotMissionsExist() const;
    void forceAccomplishMission(MISSIONIDX slot);

    // The day's stored best only rises.
    void evaluate_accomplished_missions();
    // A new attempt: per-run progress cleared and every mission open again.
    void reset();
    void writeDbg() const;

private:
    std::array<std::unique_ptr<MissionBase>, NUM_MISSIONS> slots;
};
