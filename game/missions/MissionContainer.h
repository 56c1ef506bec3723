#pragma once
#include <string>
#include <vector>

#include "game/missions/MissionDef.h"

// One ordered mission list with its read position.
class MissionContainer {
public:
    explicit MissionContainer(const std::string& name = "") : name(name) {}

    void addMission(MissionDef::MISSION_TYPE type) { entries.push_back(type); }
    // The next entry's mission (owned by the caller), or null once the list is used up.
    MissionBase* request_mission();
    void request_reset() { readPosition = 0; }

    const std::string& getName() const { return name; }
    const std::vector<MissionDef::MISSION_TYPE>& getEntries() const { return entries; }
    int getReadPosition() const { return readPosition; }

private:
    std::string name;
    std::vector<MissionDef::MISSION_TYPE> entries;
    int readPosition = 0;
};
