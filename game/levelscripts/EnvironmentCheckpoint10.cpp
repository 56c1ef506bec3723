/*
 * Reuses the stages of EnvironmentCheckpoint2 by number and puts its own two, parted by the bar,
 * in place of stages 31 and 32.
 */
#include "game/levelscripts/EnvironmentCheckpoint10.h"

#include "game/levelscripts/EnvironmentCheckpoint2.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {&EnvironmentCheckpoint2::getScript, 1, 30},
    {" STAGE_ONE_3 ", "39/5 | 40/5"},
    {&EnvironmentCheckpoint2::getScript, 33, 36},
    SCRIPT_LOOP,
    {&EnvironmentCheckpoint2::getScript, 37, 43},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentCheckpoint10::getScript() { return kScript; }
