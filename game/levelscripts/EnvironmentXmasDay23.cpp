/*
 * Runs ten parts once, then loops over a near copy of them.
 */
#include "game/levelscripts/EnvironmentXmasDay23.h"

namespace {
// The rows differ in two places: 88/{8 6} becomes 88/{8 9 6} in the loop, and 91/3 becomes 91/2.
constexpr LevelScript::Row kRows[] = {
    {" XMAS DAY 1 CHUNK 1 ", "104/{7 9 10} | 105/{31 41 51} | 88/{8 6} | 91/3 | 101/1 | 97/2 | 98/3 | 95/{3 2} | "
                             "96/1 | 85/{8 9}"},
    SCRIPT_LOOP,
    {" XMAS DAY 1 CHUNK 1 ", "104/{7 9 10} | 105/{31 41 51} | 88/{8 9 6} | 91/2 | 101/1 | 97/2 | 98/3 | 95/{3 2} | "
                             "96/1 | 85/{8 9}"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentXmasDay23::getScript() { return kScript; }
