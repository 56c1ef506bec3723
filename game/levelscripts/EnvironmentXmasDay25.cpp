/*
 * Loops over its six opening parts with two exchanged: 91/5 becomes 91/1 and 101/3 becomes 101/2.
 */
#include "game/levelscripts/EnvironmentXmasDay25.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "88/11 | 90/12 | 90/13 | 91/5 | 101/3 | 85/11"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 1 ", "88/11 | 90/12 | 90/13 | 91/1 | 101/2 | 85/11"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay25::getScript() { return kScript; }
