#include "game/xmas/XmasController.h"

#include "game/core/UtilityController.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMissionController.h"

void XmasController::set_xmas_day(XMAS_DAY::type chosen) {
    day = chosen;
    XmasMissionController::I()->request_fetchNewMissions();
}

std::string XmasController::getChallengeName() const {
    if (XmasDayDef* def = XmasDef::I()->getDayDef(day)) return def->getTitleA();
    UtilityController::I()->writeWarning("XmasController::", "getChallengeName", "dayDef == NULL");
    return "Not set";
}
