#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 2.
class EnvironmentCheckpoint3 : public LevelScriptSingleton<EnvironmentCheckpoint3> {
public:
    static const LevelScript& getScript();
};
