#include "game/menus/TutorialController.h"

#include "game/menus/TutorialMapController.h"

TutorialController::TutorialController() { reset(); }

void TutorialController::reset() {
    mPaused = false;
    TutorialMapController::I()->reset();
}
