#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 12 (checkpoint number 25): that of checkpoint number 3.
class EnvironmentXmasDay12 : public LevelScriptSingleton<EnvironmentXmasDay12> {
public:
    static const LevelScript& getScript();
};
