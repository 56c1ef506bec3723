/*
 * Turns the chosen advent day into its level checkpoint by counting on from XMAS_DAY_1, which
 * relies on the days' checkpoints being consecutive and in calendar order.
 */
#include "game/xmas/XmasCheckpointController.h"

#include "game/core/UtilityController.h"
#include "game/xmas/XmasController.h"

EnvironmentCheckpointDef::CHECKPOINT XmasCheckpointController::getCheckpoint() const {
    const int day = XmasController::I()->get_xmas_day();
    // NONE is 26 and fails this test; day 4 gives XMAS_DAY_1 + 4.
    if (day >= XMAS_DAY::FIRST && day <= XMAS_DAY::LAST)
        return static_cast<EnvironmentCheckpointDef::CHECKPOINT>(EnvironmentCheckpointDef::XMAS_DAY_1 + day);
    UtilityController::I()->writeWarning("XmasCheckpointController::", "getCheckpoint", "TYPE WAS NOT RECOGNIZED");
    return EnvironmentCheckpointDef::TUTORIAL;
}
