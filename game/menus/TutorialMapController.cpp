#include "game/menus/TutorialMapController.h"

TutorialMapController* TutorialMapController::instance = nullptr;

TutorialMapController* TutorialMapController::I() {
    if (!instance) new TutorialMapController();
    return instance;
}

TutorialMapController::TutorialMapController() {
    instance = this;
    reset();
}

TutorialMapController::~TutorialMapController() {
    if (instance == this) instance = nullptr;
}

void TutorialMapController::reset() {
    mActiveTutorial = TUTORIAL_STAGE::TS_TILT;
    mEndMapLoads = 0;
}
