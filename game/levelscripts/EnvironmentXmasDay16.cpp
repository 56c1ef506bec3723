/*
 * Plays 104/10 once, then loops over a single part with no bars in it, which ends in 104/11.
 */
#include "game/levelscripts/EnvironmentXmasDay16.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "104/10"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 2 (infinit) ", "113/{1 4} 112/{5 4} 109/{5 7} 108/{8 1} 104/11"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay16::getScript() { return kScript; }
