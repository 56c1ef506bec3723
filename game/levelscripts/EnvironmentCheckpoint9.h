#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 8: that of number 5 with a three-part set piece in place of a two-part one.
class EnvironmentCheckpoint9 : public LevelScriptSingleton<EnvironmentCheckpoint9> {
public:
    static const LevelScript& getScript();
};
