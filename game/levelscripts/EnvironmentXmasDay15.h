#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 15 (checkpoint number 28).
class EnvironmentXmasDay15 : public LevelScriptSingleton<EnvironmentXmasDay15> {
public:
    static const LevelScript& getScript();
};
