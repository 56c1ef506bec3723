#include "game/menus/TutorialMapController.h"

#include "game/level/TileMapController.h"

TutorialMapController::TutorialMapController() {
    reset();
}

void TutorialMapController::reset() {
    mActiveTutorial = TUTORIAL_STAGE::TS_TILT;
    mEndMapLoads = 0;
}

void TutorialMapController::ntf_new_tile_map_loaded(const std::string& file) {
    if (file == "tm_tutorial_end.tmx") ++mEndMapLoads;
}

void TutorialMapController::ntf_tovik_died() {
    // By stage: the map of that stage.
    static const char* const kStageMaps[] = {"tm_tutorial_tilt.tmx", "tm_tutorial_jump.tmx", "tm_tutorial_dive.tmx",
                                             "tm_tutorial_end.tmx"};
    const std::string file = TileMapController::I()->getActiveEnvironmentPiece().first;
    for (int stage = TUTORIAL_STAGE::TS_TILT; stage <= TUTORIAL_STAGE::TS_END; ++stage)
        if (file == kStageMaps[stage]) mActiveTutorial = stage;
    mEndMapLoads = 0;
}
