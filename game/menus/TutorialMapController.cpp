#include "game/menus/TutorialMapController.h"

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
