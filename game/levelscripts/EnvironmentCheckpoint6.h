#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 5.
class EnvironmentCheckpoint6 : public LevelScriptSingleton<EnvironmentCheckpoint6> {
public:
    static const LevelScript& getScript();
};
