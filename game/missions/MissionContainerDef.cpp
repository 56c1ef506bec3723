/*
 * Keeps the mission lists as constant tables of type numbers and copies the requested one into a
 * new container. The numbers stand in the order in which the missions are drawn.
 */
#include "game/missions/MissionContainerDef.h"

#include <initializer_list>
#include <iostream>

namespace {

struct ListDef {
    const char* name;
    // Refers to the numbers without owning them; they live as long as the static table.
    std::initializer_list<int> entries;
};

// Indexed by MISSION_CONTAINER_DEF, so the rows must keep the order of that enum.
const ListDef kLists[NUM_MISSION_CONTAINERS] = {
    {"CONTAINER TEST1", {31, 152, 153, 83, 54, 18, 0, 1, 2, 31, 34, 36, 18, 21, 23,
                         75, 39,  19,  0,  1,  2,  3, 4, 5, 9,  43, 10, 72, 79, 82}},
    {"CONTAINER TEST2", {6, 7, 8}},
    {"CONTAINER TEST3", {15, 16, 17}},
    // 66 stands twice on purpose.
    {"CONTAINER TEST3", {18, 60, 49, 43, 56, 83, 66, 31, 30, 40, 44, 152, 33, 153, 75, 19, 61, 57, 37, 66, 51, 88, 20,
                         45, 35, 62, 52, 38, 25, 67, 36, 77, 58, 53, 46, 89, 23,  63, 42, 54,  68, 64, 55, 69, 78, 90}},
};

} // namespace

MissionContainer* MissionContainerDef::createMissionContainer(MISSION_CONTAINER_DEF id) {
    if (id < 0 || id >= NUM_MISSION_CONTAINERS) {
        std::cout << " WARNING createMissionContainer IDX NOT RECOGNIZED" << std::endl;
        return new MissionContainer();
    }
    auto* list = new MissionContainer(kLists[id].name);
    for (int type : kLists[id].entries) list->addMission(static_cast<MissionDef::MISSION_TYPE>(type));
    return list;
}
