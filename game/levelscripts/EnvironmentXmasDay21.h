#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 21 (checkpoint number 34).
class EnvironmentXmasDay21 : public LevelScriptSingleton<EnvironmentXmasDay21> {
public:
    static const LevelScript& getScript();
};
