#include "game/menus/TutorialMapController.h"

TutorialMapController::TutorialMapController() {
    reset();
}

void TutorialMapController::reset() {
    mActiveTutorial = TUTORIAL_STAGE::TS_TILT;
    mEndMapLoads = 0;
}
