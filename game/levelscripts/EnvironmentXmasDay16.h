#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 16 (checkpoint number 29).
class EnvironmentXmasDay16 : public LevelScriptSingleton<EnvironmentXmasDay16> {
public:
    static const LevelScript& getScript();
};
