/*
 * Switches the advent mode and applies the chosen day. Beginning the mode saves the pending
 * character and season and sets winter; ending it puts both back. Choosing a day renews the
 * missions, drops old boosters and makes the day's character the pending one. The mode has to
 * begin before a day is chosen, or that character would be saved as the player's own.
 */
#include "game/xmas/XmasController.h"

#include "game/core/UtilityController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMissionController.h"

namespace {
XmasDayDef* dayDef(XMAS_DAY::type day, const char* operation) {
    XmasDayDef* def = XmasDef::I()->getDayDef(day);
    if (!def) UtilityController::I()->writeWarning("XmasController::", operation, "dayDef == NULL");
    return def;
}
} // namespace

void XmasController::setActive(bool on) {
    active = on;
    if (on) ntf_xmas_begin();
    else ntf_xmas_end();
}

void XmasController::ntf_xmas_begin() {
    // A second begin must not save again, as it would replace the player's season with the winter
    // set below.
    if (saved) return;
    saved = true;
    savedType = TovikTypeController::I()->getType_next();
    savedSeason = SeasonController::I()->getSeason_next();
    SeasonController::I()->setSeason_next(SEASONS::WINTER);
}

void XmasController::ntf_xmas_end() {
    // Without a begin, the saved fields hold only their defaults or old values, which must not
    // overwrite the player's choice.
    if (!saved) return;
    saved = false;
    TovikTypeController::I()->setType_next(savedType);
    SeasonController::I()->setSeason_next(savedSeason);
}

void XmasController::set_xmas_day(XMAS_DAY::type chosen) {
    // Stored first, so that the calls below find the new day through get_xmas_day.
    day = chosen;
    XmasMissionController::I()->request_fetchNewMissions();
    // A run started from a pause menu must not inherit the last advent run's immunities and lives.
    XmasBoosterController::I()->ntf_xmas_day_chosen();
    XmasDayDef* def = dayDef(day, "set_xmas_day");
    // A day without a definition stays chosen, but the pending character, load flag and selected
    // shop items are left alone.
    if (!def) return;
    TovikTypeController::I()->setType_next(def->getCharacterType());
    needLoad = true;
    deselect_continue_and_headstart();
}

void XmasController::deselect_continue_and_headstart() {
    UtilityShopItemSelectedController2::I()->deselect_continue_and_headstart();
}

std::string XmasController::getChallengeName() const {
    if (XmasDayDef* def = dayDef(day, "getChallengeName")) return def->getTitleA();
    return "Not set";
}

std::string XmasController::getDayStr(XMAS_DAY::type of) const {
    if (!dayDef(of, "getDayStr")) return "Not set";
    return "December " + std::to_string(of + 1) + getDayStringEnding(of);
}

std::string XmasController::getDayStringEnding(XMAS_DAY::type of) const {
    const int date = of + 1;
    // The teens must be tested before the last digit: day 11 is the 12th, which would otherwise
    // get "nd", while day 21 is the 22nd and does.
    if (date % 100 >= 11 && date % 100 <= 13) return "th";
    switch (date % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}
