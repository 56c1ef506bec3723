/*
 * Builds the tutorial river by appending the active stage's lesson and those after it, then the
 * end piece. The lesson tables hold no loop marker, so the loop start is set by hand between the
 * appends.
 */
#include "game/levelscripts/EnvironmentCheckpointTutorial.h"

#include "game/level/LevelScriptBuilder.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/menus/TutorialMapController.h"

namespace {
constexpr LevelScript::Row kTilt[] = {{"TUTORIAL TILT1", "4/1"}, {"TUTORIAL TILT2", "5/1"}, {"TUTORIAL TILT3", "6/1"}};
constexpr LevelScript::Row kJump[] = {{"TUTORIAL JUMP1", "0/1"}, {"TUTORIAL JUMP2", "1/1"}};
constexpr LevelScript::Row kDive[] = {{"TUTORIAL DIVE1", "2/1"}, {"TUTORIAL DIVE2", "3/1"}};
constexpr LevelScript::Row kEnd[] = {{"TUTORIAL END", "7/1"}};
} // namespace

void EnvironmentCheckpointTutorial::generate() { generateFrom(TutorialMapController::I()->getActiveTutorial()); }

// Each test lets a stage in when the start is at or before it, so stage 1 skips tilt and appends
// jump, dive and end.
void EnvironmentCheckpointTutorial::generateFrom(int stage) {
    if (stage < TUTORIAL_STAGE::TS_TILT || stage > TUTORIAL_STAGE::TS_END) return;
    if (stage <= TUTORIAL_STAGE::TS_TILT) createCheckpoint_tilt();
    if (stage <= TUTORIAL_STAGE::TS_JUMP) createCheckpoint_jump();
    if (stage <= TUTORIAL_STAGE::TS_DIVE) {
        createCheckpoint_dive();
        // Must run after the lessons and before the end piece: the loop then begins at the end
        // piece and no lesson is repeated.
        TileMapBookKeeping::I()->setLoopBeginContainerIdxToCur();
    }
    // From the end stage on there is no loop point: the stream loops from the first stage, the end stage itself.
    createCheckpoint_end();
}

void EnvironmentCheckpointTutorial::createCheckpoint_tilt() { LevelScriptBuilder::append(LevelScript(kTilt)); }

void EnvironmentCheckpointTutorial::createCheckpoint_jump() { LevelScriptBuilder::append(LevelScript(kJump)); }

void EnvironmentCheckpointTutorial::createCheckpoint_dive() { LevelScriptBuilder::append(LevelScript(kDive)); }

void EnvironmentCheckpointTutorial::createCheckpoint_end() { LevelScriptBuilder::append(LevelScript(kEnd)); }
