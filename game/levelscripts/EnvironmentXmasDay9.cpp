/*
 * Repeats the same seven parts from the start, the row after the marker being equal to the one
 * before it.
 */
#include "game/levelscripts/EnvironmentXmasDay9.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "88/8 | 90/8 | 90/9 | 91/2 | 108/5 | 108/6 | 108/7"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "88/8 | 90/8 | 90/9 | 91/2 | 108/5 | 108/6 | 108/7"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay9::getScript() { return kScript; }
