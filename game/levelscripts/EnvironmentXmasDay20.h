#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 20 (checkpoint number 33).
class EnvironmentXmasDay20 : public LevelScriptSingleton<EnvironmentXmasDay20> {
public:
    static const LevelScript& getScript();
};
