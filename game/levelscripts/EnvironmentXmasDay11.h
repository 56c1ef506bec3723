#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 11 (checkpoint number 24).
class EnvironmentXmasDay11 : public LevelScriptSingleton<EnvironmentXmasDay11> {
public:
    static const LevelScript& getScript();
};
