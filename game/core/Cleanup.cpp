/*
 * Ends a run in one fixed sequence. The texture sheet and season controllers are told first, while
 * the run's objects still stand; then the run's controllers are deleted; then the longer-lived
 * ones are reset or emptied in place, and the world goes last. A controller added to a run needs
 * its own line here, or its state carries over into the next one.
 */
#include "game/core/Cleanup.h"

#include "game/core/CleanupHelpController.h"
#include "game/level/LoadCheckpointController.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/ParticleController2.h"
#include "game/level/PreloadedTileMapsController.h"
#include "game/level/SeasonAndTovikLoadUnloadController.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/TileMapController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/MissionController.h"
#include "game/run/BoostController.h"
#include "game/run/FishInteractive.h"
#include "game/run/MilesPanel2.h"
#include "game/run/SpeedController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/StarsPanel.h"
#include "game/run/World.h"

// Settings, progress, the wallet, the session flags, sounds and the launch-wide singletons stay.
void Cleanup::cleanupRunningGame3() {
    UnloadLoadTextureSheetController::I()->request_unload();
    SeasonAndTovikLoadUnloadController::I()->ntf_did_update();
    delete SphereCollisionController::I();
    delete MenuAnimationController::I();
    delete LoadCheckpointController::I();
    delete ObstaclesSpawnController::I();
    delete MenuLogicController::I();
    delete MenuViewController::I();
    delete ModalViewMessageController::I();
    delete FishInteractive::I();
    delete PreloadedTileMapsController::I();
    delete TileMapController::I();
    delete SpeedController::I();
    delete BoostController::I();
    delete StarsPanel::I();
    // Also during the tutorial: an advent run counts metres there and builds the counter too.
    delete MilesPanel2::existing();
    // From here the instances are kept and only their contents go, so pointers and subscriptions
    // to these objects outlive the teardown.
    MissionController::I()->reset();
    CleanupHelpController::I()->enableWriteDbg();
    SeasonParticlesController::I()->removeAll();
    ParticleController2::I()->removeAll();
    // Deleted after the controllers and the particles, so that their own teardown still runs with
    // the world in place.
    delete World::I();
}
