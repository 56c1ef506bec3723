/*
 * Builds a river mostly by borrowing parts of EnvironmentCheckpoint4's script, with a start and
 * set pieces of its own in between. After the last part the river goes back to the loop marker.
 */
#include "game/levelscripts/EnvironmentCheckpoint7.h"

#include "game/levelscripts/EnvironmentCheckpoint4.h"

namespace {
// Borrowed numbers count bar-separated parts from 1, both ends included, without the loop marker.
// Taking 2 to 3 and then 8 to 9 leaves out parts 4 to 7, so a part inserted in
// EnvironmentCheckpoint4 shifts the later numbers here.
constexpr LevelScript::Row kRows[] = {
    {" START ", "18/{1 2 3 4 5 6 7 8 9}"},
    {&EnvironmentCheckpoint4::getScript, 2, 3},
    {" STAGE_ONE_3 ", "65/2 | 66/2 | 67/2 | 39/2 | 40/2"},
    {&EnvironmentCheckpoint4::getScript, 8, 9},
    {" PIRANHAS TUT ", "33/4"},
    {&EnvironmentCheckpoint4::getScript, 11},
    {" STAGE_ONE_3 ", "43/4 | 44/4 | 62/2 | 63/2 | 64/2"},
    {&EnvironmentCheckpoint4::getScript, 17, 19},
    {" STAGE_FOUR_1 ", "33/5"},
    {" STAGE_ONE_3 ", "45/3 | 48/3"},
    {&EnvironmentCheckpoint4::getScript, 23},
    {" STAGE_ONE_3 ", "65/3 | 66/3 | 67/3"},
    {&EnvironmentCheckpoint4::getScript, 27, 29},
    {" STAGE_ONE_3 ", "39/4 | 40/4 | 58/3 | 59/3 | 60/3"},
    {&EnvironmentCheckpoint4::getScript, 35},
    SCRIPT_LOOP,
    {&EnvironmentCheckpoint4::getScript, 36, 38},
    {" STAGE_ONE_3 ", "45/4 | 48/4 | 68/2 | 69/2"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentCheckpoint7::getScript() { return kScript; }
