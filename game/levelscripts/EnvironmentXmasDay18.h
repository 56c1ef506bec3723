#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 18 (checkpoint number 31).
class EnvironmentXmasDay18 : public LevelScriptSingleton<EnvironmentXmasDay18> {
public:
    static const LevelScript& getScript();
};
