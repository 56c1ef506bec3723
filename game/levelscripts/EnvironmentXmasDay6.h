#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 6 (checkpoint number 19).
class EnvironmentXmasDay6 : public LevelScriptSingleton<EnvironmentXmasDay6> {
public:
    static const LevelScript& getScript();
};
