/*
 * Moves the fish to the stored point, then resets its speed and boosts.
 */
#include "game/level/SavePoint.h"

#include "game/run/BoostController.h"
#include "game/run/FishInteractive.h"
#include "game/run/SpeedController.h"

void SavePoint::moveBack() {
    FishInteractive::I()->setPos(point);
    SpeedController::I()->reset();
    BoostController::I()->reset();
}
