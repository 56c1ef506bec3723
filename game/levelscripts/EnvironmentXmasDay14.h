#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 14 (checkpoint number 27).
class EnvironmentXmasDay14 : public LevelScriptSingleton<EnvironmentXmasDay14> {
public:
    static const LevelScript& getScript();
};
