/*
 * Opens with 94/1, which the loop leaves out; each round runs 95/1 to 95/3 five times and closes
 * with 96/3.
 */
#include "game/levelscripts/EnvironmentXmasDay11.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "94/1 | 95/1 | 95/2 | 95/3"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "95/1 | 95/2 | 95/3 | 95/1 | 95/2 | 95/3 | 95/1 | 95/2 | 95/3 | 95/1 | 95/2 | 95/3 | 95/1 | "
                       "95/2 | 95/3 | 96/3"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay11::getScript() { return kScript; }
