#include "game/core/SessionController.h"

#include "game/core/GameSettings.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/ObstacleController.h"
#include "game/level/OrangeStarController.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/TutorialController.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionEventController.h"

SessionController::SessionController() { setTutorialActive(true); }

void SessionController::setTutorialActive(bool active) {
    tutorialActive = active;
    if (active) TutorialController::I()->reset();
}

// Outside the tutorial its controller is not asked (nor created).
bool SessionController::isPaused() const {
    return MenuLogicController::I()->isActive() || (tutorialActive && TutorialController::I()->isPaused());
}

void SessionController::goBackToTheBeginning() {
    InfoCollector::I()->reset();
    MissionEventController::I()->reset();
    MissionController::I()->reset();
    ObstaclesSpawnController::I()->reset();
    ObstacleController::I()->reset();
    OrangeStarController::I()->reset();
    TileMapController::I()->reset();
    TileMapBookKeeping::I()->startOver();
    EnvironmentCtrl::I()->startOver();
}

void SessionController::ntf_tovik_die() { MenuLogicController::I()->ntf_gameover(); }

void SessionController::ntf_tutorial_ended() {
    setTutorialActive(false);
    MenuLogicController::I()->ntf_tutorial_ended();
    GameSettings::Instance()->Tutorial = false;
}
