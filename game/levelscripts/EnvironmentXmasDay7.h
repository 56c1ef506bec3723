#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of advent day 7 (checkpoint number 20).
class EnvironmentXmasDay7 : public LevelScriptSingleton<EnvironmentXmasDay7> {
public:
    static const LevelScript& getScript();
};
