/*
 * Maps a checkpoint number to its mission list, name and medal requirement through one fixed
 * table. One method packs a row into a new record and the other returns just the medal count; both
 * use the same range check and fallback, so they agree for any checkpoint.
 */
#include "game/missions/CheckpointMissionContainerDef.h"

namespace {

// A row's position is its checkpoint number, so inserting or reordering rows changes what the
// existing checkpoints require.
struct CheckpointRow {
    MISSION_CONTAINER_DEF list;
    const char* name;
    int medalsNeeded;
};

// Checkpoints 0 to 12 in order.
const CheckpointRow kRows[] = {
    {CONTAINER_PLAY, "CP_1", 3},      {CONTAINER_PLAY, "CP_2", 4},      {CONTAINER_PLAY, "CP_2", 5},
    {CONTAINER_PLAY, "CP_2", 6},      {CONTAINER_PLAY, "CP_2", 7},      {CONTAINER_PLAY, "CP_2", 8},
    {CONTAINER_PLAY, "CP_2", 9},      {CONTAINER_PLAY, "CP_2", 10},     {CONTAINER_PLAY, "CP_2", 10},
    {CONTAINER_PLAY, "CP_2", 1},      {CONTAINER_TEST1, "CP_TEST1", 3}, {CONTAINER_TEST2, "CP_TEST2", 4},
    {CONTAINER_TEST3, "CP_TEST3", 1},
};
const int kNumRows = sizeof(kRows) / sizeof(kRows[0]);
const int kMedalsWithoutLists = 1;

} // namespace

CheckpointMissionContainer*
CheckpointMissionContainerDef::getMissionContainer(EnvironmentCheckpointDef::CHECKPOINT cp) {
    auto* record = new CheckpointMissionContainer();
    // Checkpoint 3 yields name CP_2 and 6 medals. Checkpoint 13 is past the last row, so its
    // record keeps an empty list and the default name.
    if (cp >= 0 && cp < kNumRows) {
        record->listIds.push_back(kRows[cp].list);
        record->name = kRows[cp].name;
        record->medalsNeeded = kRows[cp].medalsNeeded;
    } else {
        record->medalsNeeded = kMedalsWithoutLists;
    }
    return record;
}

int CheckpointMissionContainerDef::getNumStarsToAccomplishCheckpoint(EnvironmentCheckpointDef::CHECKPOINT cp) {
    return (cp >= 0 && cp < kNumRows) ? kRows[cp].medalsNeeded : kMedalsWithoutLists;
}
