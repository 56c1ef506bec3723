/*
 * Holds the state of the play session and passes its events on to the controllers concerned.
 * goBackToTheBeginning prepares a run by resetting level, player, missions and camera, and the
 * score too unless the run is continued. A death is routed by the mode being played, mostly to a
 * menu. Requests to change screens are only stored here, and the game scene picks them up in its
 * load or its frame.
 */
#include "game/core/SessionController.h"

#include "game/core/GameSettings.h"
#include "game/core/Globals.h"
#include "game/core/Hack.h"
#include "game/core/SoundController.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/ObstacleController.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/OrangeStarController.h"
#include "game/level/SeasonController.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/TutorialController.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionEventController.h"
#include "game/run/BoostController.h"
#include "game/run/CameraZoomController.h"
#include "game/run/ComboPoints.h"
#include "game/run/EntityController.h"
#include "game/run/Miles.h"
#include "game/run/PointsController.h"
#include "game/run/SpeedController.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "game/services/AdController.h"
#include "game/services/ShareDiplomaController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/FitToScreenController.h"

namespace {
const float kZeroScaleShare = 0.9f;
const float kRunLookAt = 0.075f;
} // namespace

// Going through the setter also resets the tutorial controller while this object is still being
// built.
SessionController::SessionController() { setTutorialActive(true); }

void SessionController::init() {
    // Nine tenths of the best fit: a fit of 2 gives a zero scale of 1.8.
    World::I()->setScaleZero(kZeroScaleShare * FitToScreenController::I()->getScaleToFitBestFit());
}

// Reading uses the request up: a second call answers false until a new request is made.
bool SessionController::getTest() {
    const bool requested = goToStartSceneRequested;
    goToStartSceneRequested = false;
    return requested;
}

void SessionController::setTutorialActive(bool active) {
    tutorialActive = active;
    if (active) TutorialController::I()->reset();
}

// Outside the tutorial its controller is not asked (nor created).
bool SessionController::isPaused() const {
    return MenuLogicController::I()->isActive() || (tutorialActive && TutorialController::I()->isPaused());
}

void SessionController::ntf_tovik_die() {
    // Mission events hear of the death in every mode. After that the first matching mode decides,
    // so XmasController comes before the tutorial. If neither applies and nextpeerSessionActive is
    // set, no menu is opened here.
    MissionEventController::I()->ntf_tovik_die();
    if (XmasController::I()->isActive()) {
        MenuLogicController::I()->ntf_gameover();
    } else if (tutorialActive) {
        MenuLogicController::I()->ntf_gameover_tutorial();
    } else if (!nextpeerSessionActive) {
        ShareDiplomaController::I()->ntf_gameOver();
        MenuLogicController::I()->ntf_gameover();
    }
}

void SessionController::ntf_tutorial_ended() {
    // Switched off before the menu is told, so that questions about the tutorial asked from there
    // get the new answer.
    setTutorialActive(false);
    MenuLogicController::I()->ntf_tutorial_ended();
    GameSettings::Instance()->Tutorial = false;
}

void SessionController::requestSeasonRunMusic() {
    const int season = SeasonController::I()->getSeason_cur();
    // Run songs are numbered one above their season because 0 is the menu music: season 2 asks for
    // song 3. A season outside the range asks for nothing and leaves the music as it is.
    if (season >= SEASONS::SUMMER && season <= SEASONS::WINTER)
        SoundController::I()->request_playBackgroundMusic(season + 1, 0.f);
}

void SessionController::goBackToTheBeginning() {
    TileMapController::I()->reset();
    ObstaclesSpawnController::I()->reset();
    ObstacleController::I()->reset();
    TileMapBookKeeping::I()->startOver();
    EnvironmentCtrl::I()->startOver();
    TovikController::I()->reset();
    // A continued run keeps its score.
    if (!UtilityShopItemSelectedController2::I()->isSelected(ShopDef::UTILITY_CONTINUE)) {
        Stars::I()->reset();
        Miles::I()->reset();
        ComboPoints::I()->reset();
        PointsController::I()->reset();
        SpeedController::I()->reset();
        BoostController::I()->reset();
        Hack::I()->reset();
        StarsPanel::I()->request_setNewScore(0, false);
    }
    World::I()->setCameraLookAtTarget(kRunLookAt);
    // The target must be set first, as the move goes to the current one.
    World::I()->moveCameraToLookAtTarget(1.f);
    InfoCollector::I()->reset();
    MissionEventController::I()->reset();
    MissionController::I()->reset();
    OrangeStarController::I()->reset();
    // Only the first run after the game scene's load keeps the music that the load started.
    if (!Globals::I()->getLoadSoundHack()) SoundController::I()->request_stopBackgroundMusic();
    // Requested after the stop above, which would otherwise end the new music as well. On the way
    // to the in-game menu no run music is wanted yet.
    if (!goToIngameMenuFromStartMenu()) requestSeasonRunMusic();
    EntityController::I()->request_destroyAll();
    CameraZoomController::I()->reset();
}

void SessionController::set_goToIngameMenuFromStartMenu(MenuItem::MENU_TYPE page) {
    // Only remembers the page. stageNewRun opens it later in place of starting the run, while the
    // ad controller is told at once.
    goToIngameMenuPage = page;
    AdController::I()->setGoingToIngameMenuFromStartMenu();
}
