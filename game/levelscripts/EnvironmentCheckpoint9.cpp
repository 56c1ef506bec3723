/*
 * Borrows parts 1 to 31 of EnvironmentCheckpoint6, but puts three parts of its own in place of
 * parts 4 and 5; the loop starts at borrowed part 29.
 */
#include "game/levelscripts/EnvironmentCheckpoint9.h"

#include "game/levelscripts/EnvironmentCheckpoint6.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {&EnvironmentCheckpoint6::getScript, 1, 3},
    {" STAGE_ONE_3 ", "65/1 | 66/1 | 67/1"},
    {&EnvironmentCheckpoint6::getScript, 6, 28},
    SCRIPT_LOOP,
    {&EnvironmentCheckpoint6::getScript, 29, 31},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentCheckpoint9::getScript() { return kScript; }
