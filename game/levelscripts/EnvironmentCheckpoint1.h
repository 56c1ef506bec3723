#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 0.
class EnvironmentCheckpoint1 : public LevelScriptSingleton<EnvironmentCheckpoint1> {
public:
    static const LevelScript& getScript();
};
