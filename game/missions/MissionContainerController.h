#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/EnvironmentCheckpointDef.h"
#include "game/missions/MissionContainer.h"

// The mission lists loaded so far, drawn from in order, list by list.
class MissionContainerController : public Singleton<MissionContainerController> {
public:
    // Appends the checkpoint's lists behind those already held and resumes drawing at the first list.
    void request_loadMissionContainersForCheckpoint(EnvironmentCheckpointDef::CHECKPOINT cp);
    bool moreMissionsAreAvailable() const;
    // The next mission (owned by the caller); null when the current list has just run out; the spare mission
    // when no list is left.
    MissionBase* request_mission();
    // Clamps the cursor into the loaded lists and rewinds every list.
    void request_reset();

    int getCursor() const { return cursor; }
    int getNumLists() const { return static_cast<int>(lists.size()); }
    const MissionContainer* getList(int index) const { return lists[index].get(); }
    const std::string& getCheckpointName() const { return checkpointName; }
    int getMedalsNeeded() const { return medalsNeeded; }

private:
    std::vector<std::unique_ptr<MissionContainer>> lists;
    int cursor = -1;
    std::string checkpointName = "not set yet";
    int medalsNeeded = 0;
};
