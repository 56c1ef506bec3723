#include "game/core/SessionController.h"

#include "game/menus/TutorialController.h"

SessionController::SessionController() { setTutorialActive(true); }

void SessionController::setTutorialActive(bool active) {
    tutorialActive = active;
    if (active) TutorialController::I()->reset();
}
