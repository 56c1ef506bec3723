#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 25 (checkpoint number 38).
class EnvironmentXmasDay25 : public LevelScriptSingleton<EnvironmentXmasDay25> {
public:
    static const LevelScript& getScript();
};
