/*
 * Lays out a river as a fixed table of named stages with their candidates. The object layers
 * listed with A and B climb from 1-2 through 3-4 to 4-5, until STAGE_FOUR_3 opens the full range
 * 1-5.
 */
#include "game/levelscripts/EnvironmentCheckpoint4.h"

namespace {
// A candidate is written as piece/layer, and braces or ranges stand for several: {27 28 30 31 33
// 42}/4 is six pieces with layer 4. An x2 enters a candidate twice, which favours it in the draw.
// A bar starts another stage of the same name, so 45/2 | 48/2 is two stages with one candidate
// each, not a choice between two.
constexpr LevelScript::Row kRows[] = {
    {" START ", "20/{1 2 3 4 5 6 7 8 9}"},
    {" STAGE_ONE_2 ", "27/1 28/1x2 30/1 31/1x2 33/1 32/21 27/2 28/2x2 30/2 31/2x2 33/2 27/11x2 {28 30 31 33}/11 "
                      "31/11 33/11 27/12x2 {28 30 31 33}/12 31/12 33/12 41/1"},
    {" STAGE_ONE_3 ", "47/{1 2} 50/{1 2} B/1 32/21 B/2"},
    {" STAGE_ONE_3 ", "68/1 | 69/1 | 39/2 | 40/2"},
    {" STAGE_TWO_2 ", "A/1-2 32/21"},
    {" STAGE_TWO_3 ", "B/1-2 37/{1 2} 32/21 38/1x2 42/1 41/{1 2 3}"},
    {" PIRANHAS TUT ", "33/4"},
    {" PIRANHAS extended ", "{27 28 30 31 33 42}/4"},
    {" STAGE_ONE_3 ", "43/2 | 44/2 | 62/1 | 63/1 | 64/1"},
    {" STAGE_THREE_1 ", "A/3"},
    {" STAGE_THREE_2 ", "A/3-4 37/{3 1 2} 34/51 29/21 32/21 38/4x2 47/4 50/4 41/{1 2}"},
    {" STAGE_THREE_3 ", "B/4 37/7x3 34/51 29/21 32/21"},
    {" STAGE_FOUR_1 ", "33/5"},
    {" STAGE_ONE_3 ", "45/2 | 48/2"},
    {" STAGE_FOUR_2 ", "A/4-5 37/7x3 34/51 29/21 32/21 41/{1 3}"},
    {" STAGE_ONE_3 ", "65/2 | 66/2 | 67/2"},
    {" STAGE_FOUR_3 ", "B/1-5 37/7x3 34/51 29/21 32/21 38/{2 4} 42/{4 1} 47/1 50/2"},
    {" STAGE_FIVE_1 ", "A/1-5 37/3 37/7x2 37/2 34/51 29/21 32/21 41/{2 3}"},
    {" STAGE_FIVE_2 ", "{47 50}/1-2 A/1-5 37/3 37/7x2 34/51 29/21 32/21 38/{1 2 4} 41/2"},
    {" STAGE_ONE_3 ", "39/4 | 40/4 | 58/2 | 59/2 | 60/2"},
    {" STAGE_FIVE_3 ", "B/1-5 37/7x3 34/51 29/21 32/21"},
    SCRIPT_LOOP,
    {" STAGE_INFINATE_1 ", "A/1-5 37/7x3 37/{1 2} 34/51 29/21 32/21 38/{1 4 2} 42/{1 4} 41/{1 2 3}"},
    {" STAGE_INFINATE_2 ", "A/3-5 37/7x2 37/{1 2} 34/51 29/21 32/21 42/{1 2} {47 50}/1-2 47/4 50/4"},
    {" STAGE_INFINATE_3 ", "B/1-5 56/{1 2} 57/{1 2 3} 37/7 34/51 29/21 32/21"},
    {" STAGE_ONE_3 ", "45/4 | 48/4 | 68/1 | 69/1"},
};
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentCheckpoint4::getScript() { return kScript; }
