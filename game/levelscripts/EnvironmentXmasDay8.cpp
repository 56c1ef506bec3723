/*
 * Plays twelve parts once, then loops over fourteen.
 */
#include "game/levelscripts/EnvironmentXmasDay8.h"

namespace {
// In the loop 58/1, 59/1 and 60/1 replace the single 61/1, split into rows because each has its
// own name.
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "104/9 | 89/6 | 61/1 | 113/3 | 89/6 | 110/5 | 112/5 | 108/1 | 107/5 | 88/7 | 90/6 | 91/1"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "104/9 | 89/6"},
    {" xmas 01 test 1", "58/1"},
    {" xmas 01 test 2", "59/1"},
    {" xmas 01 test 3 ", "60/1"},
    {" xmas 01 test ", "113/3 | 89/6 | 110/5 | 112/5 | 108/1 | 107/5 | 88/7 | 90/6 | 91/1"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay8::getScript() { return kScript; }
