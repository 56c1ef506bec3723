/*
 * Takes its stages from EnvironmentCheckpoint8 by number and fills the gaps 3 to 4, 6 to 10 and 15
 * to 16 with its own.
 */
#include "game/levelscripts/EnvironmentCheckpoint5.h"

#include "game/levelscripts/EnvironmentCheckpoint8.h"

namespace {
// Each part between bars counts as one stage. Adding or removing a stage in EnvironmentCheckpoint8
// shifts these numbers, so the ranges must be changed with it.
constexpr LevelScript::Row kRows[] = {
    {&EnvironmentCheckpoint8::getScript, 1, 2},
    {" STAGE_ONE_3 ", "45/2 | 48/2"},
    {&EnvironmentCheckpoint8::getScript, 5},
    {" STAGE_ONE_3 ", "58/2 | 59/2 | 60/2 | 46/2 | 49/2"},
    {&EnvironmentCheckpoint8::getScript, 11, 14},
    {" STAGE_ONE_3 ", "35/2 | 36/2"},
    {&EnvironmentCheckpoint8::getScript, 17, 35},
    SCRIPT_LOOP,
    {&EnvironmentCheckpoint8::getScript, 36, 46},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentCheckpoint5::getScript() { return kScript; }
