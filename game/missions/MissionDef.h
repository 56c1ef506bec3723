#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"

// What the remaining-amount line of a mission speaks of; 0 shows none.
struct MISSION_TOGO_TYPE {
    enum type : int { NONE = 0, SWIM = 1, JUMP = 2, DIVE = 3, COLLECT = 4 };
};

// A mission's icon, 0 to 22.
struct MISSION_GFX_TYPE {
    enum TYPE : int { GOAL_COLLECT = 2, GOAL_REACH = 4, NUM_ICONS = 23 };
};

class MissionBase;

// The fixed row of every mission type and the icons the menus draw for them.
class MissionDef : public Singleton<MissionDef> {
public:
    // Used by number: 0-8 test rows, 9-17 prototypes, 18-90 regular missions, 91-151 advent missions,
    // 152-153 the destructive power-up, 154 "no mission", 155 the spare row.
    enum MISSION_TYPE : int {
        FIRST_TEST = 0,
        FIRST_PROTOTYPE = 9,
        FIRST_REGULAR = 18,
        FIRST_XMAS = 91,
        LAST_XMAS = 151,
        DESTRUCTIVE_UPGRADE = 152,
        DESTRUCTIVE_USE = 153,
        NO_MISSION = 154,
        SPARE = 155,
        NUM_MISSION_TYPES = 156
    };

    // The strings of a row that begin with "TXT__" are text keys, looked up when a mission is built.
    struct Row {
        bool exists;
        int medals;
        std::string title;
        std::string text1;
        std::string text2;
        std::string shortText;
        int target;
        MISSION_TOGO_TYPE::type toGo;
        bool perRun;
        MISSION_GFX_TYPE::TYPE icon;
    };

    MissionDef();

    // Owned by the caller; null for a type without a row.
    MissionBase* createMission(MISSION_TYPE type);
    std::string getMissionIconGfxName(MISSION_GFX_TYPE::TYPE icon);

private:
    std::string resolve(const std::string& text) const;

    GameServiceManager services;
    std::vector<Row> rows;
};
