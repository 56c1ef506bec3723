#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 3 (checkpoint number 16).
class EnvironmentXmasDay3 : public LevelScriptSingleton<EnvironmentXmasDay3> {
public:
    static const LevelScript& getScript();
};
