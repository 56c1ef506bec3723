/*
 * Joins the loaded lists into one sequence, with a cursor on the list being drawn from. A list
 * that runs dry yields one null and moves the cursor on, so callers have to ask again.
 */
#include "game/missions/MissionContainerController.h"

#include <algorithm>

#include "game/core/UtilityController.h"
#include "game/missions/CheckpointMissionContainerDef.h"

void MissionContainerController::request_loadMissionContainersForCheckpoint(EnvironmentCheckpointDef::CHECKPOINT cp) {
    const std::unique_ptr<CheckpointMissionContainer> record(
        CheckpointMissionContainerDef::I()->getMissionContainer(cp));
    for (MISSION_CONTAINER_DEF id : record->listIds)
        lists.emplace_back(MissionContainerDef::I()->createMissionContainer(id));
    checkpointName = record->name;
    medalsNeeded = record->medalsNeeded;
    cursor = 0;
}

bool MissionContainerController::moreMissionsAreAvailable() const { return cursor >= 0 && cursor < getNumLists(); }

MissionBase* MissionContainerController::request_mission() {
    if (!moreMissionsAreAvailable()) {
        UtilityController::I()->writeWarning("MissionContainerController::", "request_mission",
                                             " WARNING : no mission container available ");
        // The spare lets the caller tell the end of all lists from the null that ends a single
        // one.
        return MissionDef::I()->createMission(MissionDef::SPARE);
    }
    MissionBase* mission = lists[cursor]->request_mission();
    // The cursor stops at the number of lists, which means that none is left.
    if (!mission) cursor = std::min(cursor + 1, getNumLists());
    return mission;
}

void MissionContainerController::request_reset() {
    if (cursor < 0) cursor = 0;
    // Drawing resumes at the last list, not the first: with three lists used up, 3 becomes 2. With
    // no lists the cursor becomes -1 and the warning follows.
    if (cursor >= getNumLists()) cursor = getNumLists() - 1;
    if (cursor < 0 || cursor > getNumLists()) {
        UtilityController::I()->writeWarning("MissionContainerController::", "request_reset",
                                             " somwthing is not right here");
        return;
    }
    for (auto& list : lists) list->request_reset();
}
