#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 2 (checkpoint number 15).
class EnvironmentXmasDay2 : public LevelScriptSingleton<EnvironmentXmasDay2> {
public:
    static const LevelScript& getScript();
};
