#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 22 (checkpoint number 35).
class EnvironmentXmasDay22 : public LevelScriptSingleton<EnvironmentXmasDay22> {
public:
    static const LevelScript& getScript();
};
