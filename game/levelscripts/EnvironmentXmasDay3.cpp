/*
 * Repeats the same four parts from the start, since the opening and loop rows are equal.
 */
#include "game/levelscripts/EnvironmentXmasDay3.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "85/4 | 86/2 | 87/1 | 116/7"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "85/4 | 86/2 | 87/1 | 116/7"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay3::getScript() { return kScript; }
