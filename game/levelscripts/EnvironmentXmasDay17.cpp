/*
 * Opens with 93/3 and loops over one bar-free part that begins with the same 93/3.
 */
#include "game/levelscripts/EnvironmentXmasDay17.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "93/3"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 2 (infinit) ", "93/3 89/{9 10} 111/7 110/6 85/6"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay17::getScript() { return kScript; }
