#include "game/menus/TutorialController.h"

#include "game/menus/TutorialMapController.h"

void TutorialController::reset() { TutorialMapController::I()->reset(); }
