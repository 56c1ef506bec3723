/*
 * Repeats the same five parts from the start, with the opening row written out again as the loop
 * row.
 */
#include "game/levelscripts/EnvironmentXmasDay22.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "89/13 | 108/10 | 112/6 | 85/7 | 93/5"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 1 ", "89/13 | 108/10 | 112/6 | 85/7 | 93/5"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay22::getScript() { return kScript; }
