/*
 * Takes down the singletons of a run in a fixed order and leaves the sound stack for last. Each is
 * looked up right at its own delete, so the line acts on what the destructors before it left, and
 * a null makes it do nothing.
 */
#include "tests/support/RunStack.h"

#include "game/core/Hack.h"
#include "game/level/OrangeStarController.h"
#include "game/level/SeasonController.h"
#include "game/run/BoostController.h"
#include "game/run/CameraZoomController.h"
#include "game/run/ComboPoints.h"
#include "game/run/EntityController.h"
#include "game/run/Miles.h"
#include "game/run/PointsController.h"
#include "game/run/SpeedController.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "game/services/AdController.h"
#include "tests/support/SoundStack.h"

void deleteRunStack() {
    delete StarsPanel::existing();
    delete Stars::existing();
    delete Miles::existing();
    delete ComboPoints::existing();
    delete PointsController::existing();
    // Not on the list that deleteCommonSingletons() works from, so a test that brings this one up
    // needs this teardown or a delete of its own.
    delete SpeedController::existing();
    delete BoostController::existing();
    delete Hack::existing();
    delete OrangeStarController::existing();
    delete EntityController::existing();
    delete CameraZoomController::existing();
    delete SeasonController::existing();
    delete AdController::existing();
    deleteSoundStack();
}
