/*
 * Plays 88/6 once as the opening; from then on 90/4 is the only part.
 */
#include "game/levelscripts/EnvironmentXmasDay6.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "88/6 | 90/4 | 90/4"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "90/4 | 90/4"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay6::getScript() { return kScript; }
