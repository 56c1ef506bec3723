#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 6: the stages of number 3 with set pieces of its own.
class EnvironmentCheckpoint7 : public LevelScriptSingleton<EnvironmentCheckpoint7> {
public:
    static const LevelScript& getScript();
};
