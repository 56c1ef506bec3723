/*
 * Plays 89/11 once; the loop is one bar-free part that starts with 89/12 instead.
 */
#include "game/levelscripts/EnvironmentXmasDay18.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "89/11"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 2 (infinit) ", "89/12 109/8 86/6 108/9 106/6"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay18::getScript() { return kScript; }
