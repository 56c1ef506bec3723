/*
 * Tracks which tutorial stage is active and when the tutorial is over, from the names of map
 * files. Each loaded map is checked against the end piece, and a death looks up the active piece
 * in the stage table. Both paths share the end-piece count, which a death sets back to zero.
 */
#include "game/menus/TutorialMapController.h"

#include <iostream>

#include "game/core/SessionController.h"
#include "game/level/TileMapController.h"

namespace {
const char* const kEndMap = "tm_tutorial_end.tmx";

// The first piece of each stage, in the order they are compared.
struct StageMap {
    const char* file;
    TUTORIAL_STAGE::type stage;
};
const StageMap kStageMaps[] = {{"tm_tutorial_jump.tmx", TUTORIAL_STAGE::TS_JUMP},
                               {"tm_tutorial_dive.tmx", TUTORIAL_STAGE::TS_DIVE},
                               {"tm_tutorial_tilt.tmx", TUTORIAL_STAGE::TS_TILT},
                               {kEndMap, TUTORIAL_STAGE::TS_END}};
} // namespace

TutorialMapController::TutorialMapController() { reset(); }

void TutorialMapController::reset() {
    mActiveTutorial = TUTORIAL_STAGE::TS_TILT;
    mEndMapLoads = 0;
}

void TutorialMapController::ntf_new_tile_map_loaded(const std::string& file) {
    if (file != kEndMap) return;
    // The first end piece finds 0 and is only counted; the second finds 1 and reports the end.
    if (mEndMapLoads > 0) {
        SessionController::I()->ntf_tutorial_ended();
        std::cout << " time to run the real game " << std::endl;
    }
    ++mEndMapLoads;
}

void TutorialMapController::ntf_tovik_died() {
    eval_tilemap();
    mEndMapLoads = 0;
}

void TutorialMapController::eval_tilemap() {
    const std::string file = TileMapController::I()->getActiveEnvironmentPiece().first;
    // Names must match exactly. With no match the loop runs out and mActiveTutorial keeps its
    // earlier stage.
    for (const StageMap& m : kStageMaps)
        if (file == m.file) {
            mActiveTutorial = m.stage;
            return;
        }
}
