/*
 * Runs seven parts, then loops over the same seven except for the last, where 91/6 takes the place
 * of 91/4.
 */
#include "game/levelscripts/EnvironmentXmasDay24.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "85/10 | 113/6 | 94/3 | 96/2 | 88/10 | 90/11 | 91/4"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 1 ", "85/10 | 113/6 | 94/3 | 96/2 | 88/10 | 90/11 | 91/6"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay24::getScript() { return kScript; }
