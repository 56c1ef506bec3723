#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 19 (checkpoint number 32).
class EnvironmentXmasDay19 : public LevelScriptSingleton<EnvironmentXmasDay19> {
public:
    static const LevelScript& getScript();
};
