#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 4 (checkpoint number 17).
class EnvironmentXmasDay4 : public LevelScriptSingleton<EnvironmentXmasDay4> {
public:
    static const LevelScript& getScript();
};
