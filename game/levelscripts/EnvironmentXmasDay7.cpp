/*
 * Repeats the same ten parts from the start; the row is written twice because the marker has to
 * stand between opening and loop.
 */
#include "game/levelscripts/EnvironmentXmasDay7.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" xmas 01 test ", "104/8 | 109/5 | 111/1 | 110/1 | 112/1 | 89/2 | 109/2 | 111/2 | 108/1 | 107/5"},
    SCRIPT_LOOP,
    {" xmas 01 test ", "104/8 | 109/5 | 111/1 | 110/1 | 112/1 | 89/2 | 109/2 | 111/2 | 108/1 | 107/5"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay7::getScript() { return kScript; }
