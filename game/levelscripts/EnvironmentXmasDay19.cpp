/*
 * Plays six parts once, then loops over 95/5 alone, the part that also ends the opening.
 */
#include "game/levelscripts/EnvironmentXmasDay19.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "86/7 | 107/6 | 115/4 | 115/5 | 94/2 | 95/5"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 2 (infinit) ", "95/5"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay19::getScript() { return kScript; }
