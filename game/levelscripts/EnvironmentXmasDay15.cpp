/*
 * Plays 102/1 once as the opening, then loops over 103/1, 103/2 and 103/3 in that order.
 */
#include "game/levelscripts/EnvironmentXmasDay15.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "102/1"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 2 (infinit) ", "103/1 | 103/2 | 103/3"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay15::getScript() { return kScript; }
