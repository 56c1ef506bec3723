/*
 * Joins the update checks and the commits of two controllers into one call each.
 */
#include "game/level/SeasonAndTovikLoadUnloadController.h"

#include "game/level/SeasonController.h"
#include "game/level/TovikTypeController.h"

bool SeasonAndTovikLoadUnloadController::need_update() {
    // Stored first, because || on the calls themselves could skip the season.
    const bool type = TovikTypeController::I()->need_update();
    const bool season = SeasonController::I()->need_update();
    return type || season;
}

void SeasonAndTovikLoadUnloadController::ntf_did_update() {
    TovikTypeController::I()->ntf_did_update();
    SeasonController::I()->ntf_did_update();
}
