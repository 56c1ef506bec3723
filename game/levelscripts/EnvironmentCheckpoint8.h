#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 7: that of number 2 from another start piece.
class EnvironmentCheckpoint8 : public LevelScriptSingleton<EnvironmentCheckpoint8> {
public:
    static const LevelScript& getScript();
};
