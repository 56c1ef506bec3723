#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 17 (checkpoint number 30).
class EnvironmentXmasDay17 : public LevelScriptSingleton<EnvironmentXmasDay17> {
public:
    static const LevelScript& getScript();
};
