/*
 * Draws one list's missions in order, building each only when asked for.
 */
#include "game/missions/MissionContainer.h"

MissionBase* MissionContainer::request_mission() {
    if (readPosition < 0 || readPosition >= static_cast<int>(entries.size())) return nullptr;
    return MissionDef::I()->createMission(entries[readPosition++]);
}
