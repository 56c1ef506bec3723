#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 1 (checkpoint number 14).
class EnvironmentXmasDay1 : public LevelScriptSingleton<EnvironmentXmasDay1> {
public:
    static const LevelScript& getScript();
};
