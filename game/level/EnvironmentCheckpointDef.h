#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"

// The numbering of the level scripts, their display names and the dispatch from a number to its script.
class EnvironmentCheckpointDef : public Singleton<EnvironmentCheckpointDef> {
public:
    // 0 to 9 the checkpoints, 10 to 12 test scripts, 13 the tutorial, 14 to 38 the advent days 1 to 25,
    // 39 the online race (no script); 40 and above are not recognised.
    enum CHECKPOINT : int {
        LAST_RANK = 8,
        TEST_1 = 10,
        TEST_3 = 12,
        TUTORIAL = 13,
        XMAS_DAY_1 = 14,
        XMAS_DAY_3 = 16,
        ONLINE_RACE = 39,
        NUM_CHECKPOINTS = 40
    };

    std::string getCheckPointName(CHECKPOINT number);
    // Appends the script of `number` behind what the book-keeping holds, with the bridge start in front
    // when asked. No stage may be open.
    void createCheckpoint(CHECKPOINT number, bool withBridgeStart);

private:
    GameServiceManager services;
};
