/*
 * Lists a river's stages and their candidates in full, borrowing no rows from another script.
 * Later stages often pair named pieces on low layers with A or B on higher ones, as in {27 28}/1-3
 * A/4-5.
 */
#include "game/levelscripts/EnvironmentCheckpoint6.h"

namespace {
// Repeats add up across a row: in STAGE_ONE_1, 31/1 stands both inside the braces and alone, so it
// fills two of the 24 entries. In STAGE_THREE_2, two pieces on four layers give eight entries and
// 38/4x2 adds two, ten in all.
constexpr LevelScript::Row kRows[] = {
    {" START ", "18/{1 2 3 4 5 6 7 8 9}"},
    {" STAGE_ONE_1 ", "27/1x2 {28 30 31 33}/1 31/1 33/1 27/11x2 {28 30 31 33}/11 31/11 33/11 27/12x2 "
                      "{28 30 31 33}/12 31/12 33/12"},
    {" STAGE_ONE_2 ", "27/1 28/1x2 {30 31 33}/1 27/2 28/2x2 30/2 31/2x2 33/2 27/21 28/21x2 30/21 31/21x2 33/21 42/1"},
    {" STAGE_ONE_3 ", "68/2 | 69/2"},
    {" STAGE_TWO_2 ", "{27 28 33 38}/1 {27 28 33}/2"},
    {" STAGE_TWO_3 ", "{51 52 37}/1 {51 52 53 54}/2 38/1 42/1"},
    {" canoe 1 ", "58/2 | 59/2 | 60/2"},
    {" PIRANHAS TUT ", "33/4"},
    {" PIRANHAS extended ", "{27 28 42 30 31 33}/4"},
    {" STAGE_THREE_1 ", "27/3 28/3"},
    {" STAGE_THREE_2 ", "{27 28}/1-4 38/4x2"},
    {" STAGE_THREE_3 ", "{51 52}/1-4 37/{1 2}"},
    {" STAGE_FOUR_1 ", "33/5"},
    {" STAGE_FOUR_2 ", "{27 28}/1-5 37/1x2 37/2 34/51 29/21 32/21 38/{1 4} 42/{1 4}"},
    {" STAGE_TILEMAP13 ", "43/1"},
    {" STAGE_TILEMAP13_p2 ", "44/1"},
    {" STAGE_FOUR_3 ", "{51 52}/1-3 B/4-5 37/1x2 37/2"},
    {" STAGE_FIVE_1 ", "{27 28}/1-3 A/4-5 37/1x2 37/2 34/51 29/21 32/21"},
    {" STAGE_FIVE_2 ", "{27 28}/1-3 A/4-5 37/{1 2}"},
    {" STAGE_FIVE_3 ", "{51 52}/1-3 B/4-5"},
    {" canoe 1 ", "62/2 | 63/2 | 64/2"},
    {" STAGE_TILEMAP13 ", "35/1"},
    {" STAGE_TILEMAP13_p2 ", "36/1"},
    SCRIPT_LOOP,
    {" STAGE_INFINATE_1 ", "{27 28}/1-2 A/3-5 37/1x2 37/2x2 34/51 29/21 32/21 38/{1 4}"},
    {" STAGE_INFINATE_2 ", "{27 28}/1-2 A/3-5 37/1x2 37/2x2 34/51 29/21 32/21"},
    {" STAGE_INFINATE_3 ", "{51 52}/1-2 B/3-5 56/{1 2}"},
};
// Rows and script are constants with static storage, so the reference from getScript stays valid
// for the whole run.
constexpr LevelScript kScript(kRows);
} // namespace

const LevelScript& EnvironmentCheckpoint6::getScript() { return kScript; }
