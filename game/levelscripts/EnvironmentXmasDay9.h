#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 9 (checkpoint number 22).
class EnvironmentXmasDay9 : public LevelScriptSingleton<EnvironmentXmasDay9> {
public:
    static const LevelScript& getScript();
};
