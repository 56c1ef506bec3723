/*
 * Repeats the same four parts from the start, as the loop row copies the opening row.
 */
#include "game/levelscripts/EnvironmentXmasDay5.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "116/8 | 92/1 | 89/1 | 92/2"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "116/8 | 92/1 | 89/1 | 92/2"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay5::getScript() { return kScript; }
