/*
 * Plays 88/1 only in the opening, then keeps alternating 90/1 and 90/2.
 */
#include "game/levelscripts/EnvironmentXmasDay4.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "88/1 | 90/1 | 90/2"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "90/1 | 90/2"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay4::getScript() { return kScript; }
