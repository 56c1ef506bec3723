#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 5 (checkpoint number 18).
class EnvironmentXmasDay5 : public LevelScriptSingleton<EnvironmentXmasDay5> {
public:
    static const LevelScript& getScript();
};
