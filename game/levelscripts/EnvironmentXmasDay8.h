#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 8 (checkpoint number 21).
class EnvironmentXmasDay8 : public LevelScriptSingleton<EnvironmentXmasDay8> {
public:
    static const LevelScript& getScript();
};
