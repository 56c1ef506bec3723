#pragma once
#include "game/level/LevelScriptSingleton.h"

// The river of checkpoint number 9: that of number 1 with object layer 5 on one set piece.
// Four candidates once listed between stages 6 and 7, where no stage was open, are left out.
class EnvironmentCheckpoint10 : public LevelScriptSingleton<EnvironmentCheckpoint10> {
public:
    static const LevelScript& getScript();
};
