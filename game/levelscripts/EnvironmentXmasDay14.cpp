/*
 * Opens with 99/1 and loops over six parts, the last of which is that same 99/1.
 */
#include "game/levelscripts/EnvironmentXmasDay14.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "99/1"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 2 (infinit) ", "100/1 | 101/1 | 111/5 | 111/6 | 99/2 | 99/1"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay14::getScript() { return kScript; }
