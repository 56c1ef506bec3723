/*
 * Runs a sequence of seven parts twice before the loop marker and twice after it, so the river
 * repeats the same seven from the start.
 */
#include "game/levelscripts/EnvironmentXmasDay1.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "85/1 | 86/1 | 85/2 | 85/3 | 116/1 | 116/2 | 116/3 | 85/1 | 86/1 | 85/2 | 85/3 | 116/1 | "
                       "116/2 | 116/3"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "85/1 | 86/1 | 85/2 | 85/3 | 116/1 | 116/2 | 116/3 | 85/1 | 86/1 | 85/2 | 85/3 | 116/1 | "
                       "116/2 | 116/3"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay1::getScript() { return kScript; }
