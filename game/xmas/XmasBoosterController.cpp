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

void XmasBoosterController::ntf_useBooster(BOOSTER::TYPE booster) {
    const auto it = std::find(activeBoosters.begin(), activeBoosters.end(), booster);
    if (it == activeBoosters.end()) {
        UtilityController::I()->writeWarning("XmasBoosterController::", "ntf_useBooster", "");
        return;
    }
    activeBoosters.erase(it);
}
