/*
 * Opens with 97/1, which does not return, and then loops over pieces of 98 alone.
 */
#include "game/levelscripts/EnvironmentXmasDay13.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "97/1 | 98/2"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 1 ", "98/{2 1}"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay13::getScript() { return kScript; }
