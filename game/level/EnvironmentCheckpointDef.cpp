/*
 * Maps a checkpoint number to a display name and to the code that generates its level script. Most
 * scripts live in singleton classes of their own; the bridge start and three test scripts are
 * written here as rows and go straight to LevelScriptBuilder. The generator table is indexed by
 * the number itself, so its row order has to match the enum: ten checkpoints, three tests, the
 * tutorial, 25 advent days and the race. Its size is fixed at 40, so a row left out would still
 * compile, shift the later ones and leave a null at the end.
 */
#include "game/level/EnvironmentCheckpointDef.h"

#include "game/core/UtilityController.h"
#include "game/level/LevelScriptBuilder.h"
#include "game/levelscripts/EnvironmentCheckpoint1.h"
#include "game/levelscripts/EnvironmentCheckpoint10.h"
#include "game/levelscripts/EnvironmentCheckpoint2.h"
#include "game/levelscripts/EnvironmentCheckpoint3.h"
#include "game/levelscripts/EnvironmentCheckpoint4.h"
#include "game/levelscripts/EnvironmentCheckpoint5.h"
#include "game/levelscripts/EnvironmentCheckpoint6.h"
#include "game/levelscripts/EnvironmentCheckpoint7.h"
#include "game/levelscripts/EnvironmentCheckpoint8.h"
#include "game/levelscripts/EnvironmentCheckpoint9.h"
#include "game/levelscripts/EnvironmentCheckpointTutorial.h"
#include "game/levelscripts/EnvironmentXmasDay1.h"
#include "game/levelscripts/EnvironmentXmasDay10.h"
#include "game/levelscripts/EnvironmentXmasDay11.h"
#include "game/levelscripts/EnvironmentXmasDay12.h"
#include "game/levelscripts/EnvironmentXmasDay13.h"
#include "game/levelscripts/EnvironmentXmasDay14.h"
#include "game/levelscripts/EnvironmentXmasDay15.h"
#include "game/levelscripts/EnvironmentXmasDay16.h"
#include "game/levelscripts/EnvironmentXmasDay17.h"
#include "game/levelscripts/EnvironmentXmasDay18.h"
#include "game/levelscripts/EnvironmentXmasDay19.h"
#include "game/levelscripts/EnvironmentXmasDay2.h"
#include "game/levelscripts/EnvironmentXmasDay20.h"
#include "game/levelscripts/EnvironmentXmasDay21.h"
#include "game/levelscripts/EnvironmentXmasDay22.h"
#include "game/levelscripts/EnvironmentXmasDay23.h"
#include "game/levelscripts/EnvironmentXmasDay24.h"
#include "game/levelscripts/EnvironmentXmasDay25.h"
#include "game/levelscripts/EnvironmentXmasDay3.h"
#include "game/levelscripts/EnvironmentXmasDay4.h"
#include "game/levelscripts/EnvironmentXmasDay5.h"
#include "game/levelscripts/EnvironmentXmasDay6.h"
#include "game/levelscripts/EnvironmentXmasDay7.h"
#include "game/levelscripts/EnvironmentXmasDay8.h"
#include "game/levelscripts/EnvironmentXmasDay9.h"

namespace {
// Piece 8 on object layer 1, which EnvironmentDef resolves to StartMapBridge.tmx.
constexpr LevelScript::Row kBridgeStart[] = {{" START MAP WITH PELINORA_ON_BRIDGE ", "8/1"}};

// The loop point comes first, so the loop starts behind a bridge start.
constexpr LevelScript::Row kTest1[] = {
    SCRIPT_LOOP, {" TILEMAP0 ", "16/5"}, {" TILEMAP5 ", "33/4"}, {" TILEMAP3 ", "30/4"}};
// Six stages from three rows: the bars split the last row into four stages of the same name. With
// no loop mark, this script leaves the loop point as it finds it.
constexpr LevelScript::Row kTest2[] = {
    {" CP_TEST2_1 ", "12/1"}, {" CP_TEST2_2 ", "13/1"}, {" STAGE_ONE_3 ", "45/3 | 48/3 | 68/1 | 69/1"}};
// Four stages: piece 30, then 58, 59 and 60, which are level_4_1.tmx and its _p2 and _p3 files.
constexpr LevelScript::Row kTest3[] = {{" CP_TEST3", "30/1"}, {" STAGE_ONE_3 ", "58/1 | 59/1 | 60/1"}};

// Turns a script class into a plain function pointer, so it can share a table with the captureless
// lambdas. The singleton is fetched when the pointer is called, not when the table is filled.
template <class Script>
void generate() {
    Script::I()->generate();
}

using Generator = void (*)();

// By checkpoint number; the online race has no script.
const Generator kGenerators[EnvironmentCheckpointDef::NUM_CHECKPOINTS] = {
    generate<EnvironmentCheckpoint1>,
    generate<EnvironmentCheckpoint2>,
    generate<EnvironmentCheckpoint3>,
    generate<EnvironmentCheckpoint4>,
    generate<EnvironmentCheckpoint5>,
    generate<EnvironmentCheckpoint6>,
    generate<EnvironmentCheckpoint7>,
    generate<EnvironmentCheckpoint8>,
    generate<EnvironmentCheckpoint9>,
    generate<EnvironmentCheckpoint10>,
    [] { LevelScriptBuilder::append(LevelScript(kTest1)); },
    [] { LevelScriptBuilder::append(LevelScript(kTest2)); },
    [] { LevelScriptBuilder::append(LevelScript(kTest3)); },
    generate<EnvironmentCheckpointTutorial>,
    generate<EnvironmentXmasDay1>,
    generate<EnvironmentXmasDay2>,
    generate<EnvironmentXmasDay3>,
    generate<EnvironmentXmasDay4>,
    generate<EnvironmentXmasDay5>,
    generate<EnvironmentXmasDay6>,
    generate<EnvironmentXmasDay7>,
    generate<EnvironmentXmasDay8>,
    generate<EnvironmentXmasDay9>,
    generate<EnvironmentXmasDay10>,
    generate<EnvironmentXmasDay11>,
    generate<EnvironmentXmasDay12>,
    generate<EnvironmentXmasDay13>,
    generate<EnvironmentXmasDay14>,
    generate<EnvironmentXmasDay15>,
    generate<EnvironmentXmasDay16>,
    generate<EnvironmentXmasDay17>,
    generate<EnvironmentXmasDay18>,
    generate<EnvironmentXmasDay19>,
    generate<EnvironmentXmasDay20>,
    generate<EnvironmentXmasDay21>,
    generate<EnvironmentXmasDay22>,
    generate<EnvironmentXmasDay23>,
    generate<EnvironmentXmasDay24>,
    generate<EnvironmentXmasDay25>,
    nullptr,
};
} // namespace

// The ranks and the tutorial have localized names, the other named numbers fixed texts. The ranges
// do not overlap, so their order does not matter; a number outside them gets the fallback text.
std::string EnvironmentCheckpointDef::getCheckPointName(CHECKPOINT number) {
    // Numbers count from 0 and text keys from 1: 0 asks for TXT__CHECKPOINT1_NAME, 8 for
    // TXT__CHECKPOINT9_NAME.
    if (number >= 0 && number <= LAST_RANK)
        return services.getLocalizedString("TXT__CHECKPOINT" + std::to_string(number + 1) + "_NAME");
    // Counted from 1 within the group, so 11 becomes test 2.
    if (number >= TEST_1 && number <= TEST_3) return "CHEKPOINT TEST " + std::to_string(number - TEST_1 + 1);
    if (number == TUTORIAL) return services.getLocalizedString("TXT__CHECKPOINT_TUTORIAL_NAME");
    if (number >= XMAS_DAY_1 && number <= XMAS_DAY_3) return "xmas day " + std::to_string(number - XMAS_DAY_1 + 1);
    if (number == ONLINE_RACE) return "nextpeer challenge";
    return "CP NAME WAS NOT FOUND";
}

void EnvironmentCheckpointDef::createCheckpoint(CHECKPOINT number, bool withBridgeStart) {
    if (withBridgeStart) LevelScriptBuilder::append(LevelScript(kBridgeStart));
    // Unsigned, so negative numbers are not recognised either.
    if (static_cast<unsigned int>(number) >= NUM_CHECKPOINTS) {
        UtilityController::I()->writeWarning("EnvironmentCheckpointDef::", "loadCheckpoint",
                                             " CHECKPOINT WAS NOT RECOGNIZED");
        return;
    }
    // The race's row is null: nothing is appended for it beyond a bridge start, and that is no
    // error.
    if (kGenerators[number]) kGenerators[number]();
}
