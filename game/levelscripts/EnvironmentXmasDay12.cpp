/*
 * Borrows parts 1 to 42 of EnvironmentCheckpoint4 in order and sets the loop start between 35 and
 * 36.
 */
#include "game/levelscripts/EnvironmentXmasDay12.h"

#include "game/levelscripts/EnvironmentCheckpoint4.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {&EnvironmentCheckpoint4::getScript, 1, 35},
    SCRIPT_LOOP,
    {&EnvironmentCheckpoint4::getScript, 36, 42},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay12::getScript() { return kScript; }
