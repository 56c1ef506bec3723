#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 1.
class EnvironmentCheckpoint2 : public LevelScriptSingleton<EnvironmentCheckpoint2> {
public:
    static const LevelScript& getScript();
};
