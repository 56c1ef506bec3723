/*
 * Repeats four parts from the start; the opening spreads them over two rows, the loop holds them
 * in one, in the same order.
 */
#include "game/levelscripts/EnvironmentXmasDay20.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "93/4"},
    {" XMAS DAY 1 CHUNK 2 (infinit) ", "110/7 | 114/5 | 86/8"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 2 (infinit) ", "93/4 | 110/7 | 114/5 | 86/8"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay20::getScript() { return kScript; }
