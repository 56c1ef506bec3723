#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 13 (checkpoint number 26).
class EnvironmentXmasDay13 : public LevelScriptSingleton<EnvironmentXmasDay13> {
public:
    static const LevelScript& getScript();
};
