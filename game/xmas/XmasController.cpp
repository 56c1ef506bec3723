#include "game/xmas/XmasController.h"

#include "game/core/UtilityController.h"
#include "game/xmas/XmasDef.h"

std::string XmasController::getChallengeName() const {
    if (XmasDayDef* def = XmasDef::I()->getDayDef(day)) return def->getTitleA();
    UtilityController::I()->writeWarning("XmasController::", "getChallengeName", "dayDef == NULL");
    return "Not set";
}
