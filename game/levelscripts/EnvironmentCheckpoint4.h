#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 3, also played on advent day 12.
class EnvironmentCheckpoint4 : public LevelScriptSingleton<EnvironmentCheckpoint4> {
public:
    static const LevelScript& getScript();
};
