#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 4: that of number 7 with other object layers on nine set-piece stages.
class EnvironmentCheckpoint5 : public LevelScriptSingleton<EnvironmentCheckpoint5> {
public:
    static const LevelScript& getScript();
};
