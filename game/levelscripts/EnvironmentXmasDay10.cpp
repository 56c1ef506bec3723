/*
 * Plays six parts once, then repeats the last of them, 90/10, as the whole loop.
 */
#include "game/levelscripts/EnvironmentXmasDay10.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "93/1 | 93/2 | 117/1 | 89/8 | 88/9 | 90/10"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "90/10"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay10::getScript() { return kScript; }
