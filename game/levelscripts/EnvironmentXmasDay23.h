#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 23 (checkpoint number 36).
class EnvironmentXmasDay23 : public LevelScriptSingleton<EnvironmentXmasDay23> {
public:
    static const LevelScript& getScript();
};
