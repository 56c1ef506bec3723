/*
 * Mixes literal parts with single parts borrowed from EnvironmentCheckpoint4, then repeats what
 * follows the loop marker. One borrowed part comes from this very script, so an earlier stage
 * returns without its text being written twice.
 */
#include "game/levelscripts/EnvironmentCheckpoint8.h"

#include "game/levelscripts/EnvironmentCheckpoint4.h"

namespace {
// The reference to part 39 of this table depends on the count of parts above it. Each bar starts a
// new part, each borrowed number here is one part, and the loop marker counts for none: 35 parts
// precede the marker, then come 36, the pair 37 and 38, and 39, the " STAGE_INFINATE_2 " row.
// Adding or removing a part above that row means changing the 39 too.
constexpr LevelScript::Row kRows[] = {
    {" START ", "18/{1 2 3 4 5 6 7 8 9}"},
    {" STAGE_ONE_2 ", "27/1 28/1x2 30/1 31/1x2 33/1 32/21 27/2 28/2x2 30/2 31/2x2 33/2 27/11x2 {28 30 31 33}/11 "
                      "31/11 33/11 27/12x2 {28 30 31 33}/12 31/12 33/12 42/{1 2} 41/{1 2} 47/{1 2} 50/{1 2}"},
    {" STAGE_ONE_3 ", "45/1 | 48/1"},
    {" STAGE_ONE_3 ", "47/{1 2} 50/{1 2} 47/{1 2} 50/{1 2} B/1 32/21 B/2"},
    {" STAGE_ONE_3 ", "58/3 | 59/3 | 60/3 | 46/1 | 49/1"},
    {" STAGE_TWO_2 ", "A/1-2 32/21 41/3"},
    {&EnvironmentCheckpoint4::getScript, 9}, // " STAGE_TWO_3 "
    {" PIRANHAS TUT ", "33/4"},
    {" PIRANHAS extended ", "{27 28 30 31 33 42 38}/4 37/7"},
    {" STAGE_ONE_3 ", "35/1 | 36/1"},
    {&EnvironmentCheckpoint4::getScript, 17}, // " STAGE_THREE_1 "
    {" STAGE_ONE_3 ", "62/2 | 63/2 | 64/2"},
    {" STAGE_THREE_2 ", "A/3-4 37/{3 1 2} 34/51 29/21 32/21 38/{4 2} 47/4 50/4 41/{1 2} 42/2"},
    {" STAGE_ONE_3 ", "45/3 | 48/3"},
    {&EnvironmentCheckpoint4::getScript, 19}, // " STAGE_THREE_3 "
    {" STAGE_FOUR_1 ", "33/5"},
    {&EnvironmentCheckpoint4::getScript, 23}, // " STAGE_FOUR_2 "
    {&EnvironmentCheckpoint4::getScript, 27}, // " STAGE_FOUR_3 "
    {" STAGE_ONE_3 ", "65/3 | 66/3 | 67/3"},
    {&EnvironmentCheckpoint4::getScript, 28}, // " STAGE_FIVE_1 "
    {" STAGE_FIVE_2 ", "{47 50}/1-2 A/3-5 37/3 37/7x2 34/51 29/21 32/21 38/{1 2 4} 41/2"},
    {" STAGE_ONE_3 ", "39/5 | 40/5"},
    {&EnvironmentCheckpoint4::getScript, 35}, // " STAGE_FIVE_3 "
    SCRIPT_LOOP,
    {" STAGE_INFINATE_1 ", "A/1-5 37/{7 1 2} 34/51 29/21 32/21 38/{1 4 2} 42/{1 4} 41/{1 2 3} 47/1 50/1 47/4 50/4"},
    {" STAGE_ONE_3 ", "46/4 | 49/4"},
    {" STAGE_INFINATE_2 ", "A/3-5 37/{7 1 2} 34/51 29/21 32/21 38/{1 2} 41/{1 2 3} 42/{1 2} {47 50}/1-2 47/4 50/4"},
    {&EnvironmentCheckpoint4::getScript, 38}, // " STAGE_INFINATE_3 "
    {" STAGE_ONE_3 ", "45/5 | 48/5"},
    {&EnvironmentCheckpoint8::getScript, 39}, // " STAGE_INFINATE_2 "
    {" STAGE_ONE_3 ", "58/1 | 59/1 | 60/1"},
};
// The table can name its own script only through getScript, as kScript is not yet declared there.
// getScript is not constexpr, so references are followed at run time.
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentCheckpoint8::getScript() { return kScript; }
