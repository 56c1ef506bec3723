#include "game/run/SpeedController.h"

#include "game/level/TovikTypeController.h"
#include "game/run/BoostController.h"

SpeedController::SpeedController() { reset(); }

void SpeedController::reset() {
    steps = 0;
    level = 0;
    baseSpeed = 0.f;
    extraSpeed = 0.f;
    evalSpeed();
    // The reference is the unboosted speed: a boost still running when a run ends must not slow the next run.
    referenceInverse = 1.f / (baseSpeed + extraSpeed);
}

void SpeedController::ntf_movedOneMoreMile() {
    ++steps;
    level = static_cast<int>(steps / 10.0);
    evalSpeed();
}

void SpeedController::evalSpeed() {
    const float lvl = static_cast<float>(level);
    if (TovikTypeController::I()->getType_cur() == TOVIKTYPE::DAROR)
        baseSpeed = lvl * 0.000144f + 0.0114f;
    else
        baseSpeed = (lvl * 0.004f) * 0.03f + 0.0095f;
}

float SpeedController::getSpeed() const {
    const float boost = BoostController::I()->getBoost();
    return (boost > 0.f ? baseSpeed * boost : baseSpeed) + extraSpeed;
}
