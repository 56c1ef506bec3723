#include "game/xmas/XmasBoosterController.h"

#include "game/core/UtilityController.h"
#include "game/xmas/XmasDef.h"

int XmasBoosterController::get_default_number_booster(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot) {
    XmasDayDef* dayDef = XmasDef::I()->getDayDef(day);
    if (!dayDef) {
        UtilityController::I()->writeWarning("XmasBoosterController::", "get_default_number_booster", "dayDef == NULL");
        return 0;
    }
    XmasBoosterInfo* booster = dayDef->getBoosterInfo(slot);
    if (!booster) {
        UtilityController::I()->writeWarning("XmasBoosterController::", "get_default_number_booster", "booster == NULL");
        return 0;
    }
    return booster->getFreeCount();
}
