/*
 * Repeats the same seven parts from the start; a change to one row needs the same change in the
 * other to keep them equal.
 */
#include "game/levelscripts/EnvironmentXmasDay21.h"

namespace {
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "109/9 | 113/5 | 117/2 | 117/3 | 100/3 | 107/7 | 87/4"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 1 ", "109/9 | 113/5 | 117/2 | 117/3 | 100/3 | 107/7 | 87/4"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay21::getScript() { return kScript; }
