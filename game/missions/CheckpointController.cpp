#include "game/missions/CheckpointController.h"

#include "game/core/SessionController.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/xmas/XmasController.h"

EnvironmentCheckpointDef::CHECKPOINT CheckpointController::getCurCheckpoint() const {
    if (XmasController::I()->isActive())
        return static_cast<EnvironmentCheckpointDef::CHECKPOINT>(EnvironmentCheckpointDef::XMAS_DAY_1 +
                                                                 XmasController::I()->get_xmas_day());
    if (SessionController::I()->getTutorialActive()) return EnvironmentCheckpointDef::TUTORIAL;
    return static_cast<EnvironmentCheckpointDef::CHECKPOINT>(0);
}

float CheckpointController::request_loadCheckpoint_environment_no_headstart() {
    return EnvironmentCtrl::I()->load_checkpoint(getCurCheckpoint(), false, false, nullptr);
}

float CheckpointController::request_loadCheckpoint_environment_headstart() {
    return EnvironmentCtrl::I()->load_checkpoint(getCurCheckpoint(), true, false, nullptr);
}
