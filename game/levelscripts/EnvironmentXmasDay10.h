#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 10 (checkpoint number 23).
class EnvironmentXmasDay10 : public LevelScriptSingleton<EnvironmentXmasDay10> {
public:
    static const LevelScript& getScript();
};
