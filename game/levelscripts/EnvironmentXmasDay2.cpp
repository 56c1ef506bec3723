/*
 * Repeats the same three parts from the start, as the rows on both sides of the marker match.
 */
#include "game/levelscripts/EnvironmentXmasDay2.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "116/4 | 116/5 | 116/6"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "116/4 | 116/5 | 116/6"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay2::getScript() { return kScript; }
