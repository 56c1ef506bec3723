#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 24 (checkpoint number 37).
class EnvironmentXmasDay24 : public LevelScriptSingleton<EnvironmentXmasDay24> {
public:
    static const LevelScript& getScript();
};
