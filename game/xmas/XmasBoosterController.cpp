/*
 * Sells advent boosters and tracks those active in a run. A purchase checks slot, day and offer,
 * takes the stars, then adds a unit to the inventory under that day and slot. Starting a run moves
 * one unit of each stocked slot out of the inventory into activeBoosters, and ntf_useBooster takes
 * entries out of that list as they are spent.
 */
#include "game/xmas/XmasBoosterController.h"

#include <iostream>
#include <string>

#include "game/core/UtilityController.h"
#include "game/services/FlurryController.h"
#include "game/shop/Inventory.h"
#include "game/shop/StarPayment.h"
#include "game/xmas/XmasDef.h"

namespace {
void warn(const char* operation, const char* text) {
    UtilityController::I()->writeWarning("XmasBoosterController::", operation, text);
}

// Warns in the name of the calling operation, so callers only have to test for null and leave.
XmasDayDef* dayDef(XMAS_DAY::type day, const char* operation) {
    XmasDayDef* def = XmasDef::I()->getDayDef(day);
    if (!def) warn(operation, "dayDef == NULL");
    return def;
}
} // namespace

bool XmasBoosterController::request_buy_booster(BOOSTER_SLOT::TYPE slot) {
    // The day's offers would answer slot 0's price for it, and the stock would go under a key no run reads.
    if (slot < BOOSTER_SLOT::SLOT_0 || slot >= BOOSTER_SLOT::NUM_SLOTS) {
        warn("request_buy_booster", (" no booster slot " + std::to_string(slot) + "; nothing bought").c_str());
        return false;
    }
    const XMAS_DAY::type day = XmasController::I()->get_xmas_day();
    if (day == XMAS_DAY::NONE) {
        warn("request_buy_booster", "xmas day is not set");
        return false;
    }
    XmasDayDef* def = dayDef(day, "request_buy_booster");
    if (!def) return false;
    XmasBoosterInfo* offer = def->getBoosterInfo(slot);
    if (!offer) {
        warn("request_buy_booster", "booster == NULL");
        return false;
    }
    // Payment comes after every check that can refuse, so no stars are taken for an offer that
    // does not exist. The unit is added and reported only once the payment succeeds.
    if (!StarPayment::pay(offer->getPrice())) return false;
    Inventory::I()->booster_ntf_got_one(day, slot);
    FlurryController::I()->ntf_xmas_booster_bought(offer->getType());
    return true;
}

int XmasBoosterController::get_default_number_booster(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot) {
    XmasDayDef* def = dayDef(day, "get_default_number_booster");
    if (!def) return 0;
    XmasBoosterInfo* booster = def->getBoosterInfo(slot);
    if (!booster) {
        warn("get_default_number_booster", "booster == NULL");
        return 0;
    }
    return booster->getFreeCount();
}

void XmasBoosterController::ntf_start_game() {
    // Cleared before the day is looked up, so that a start without a valid day does not keep the
    // previous run's boosters.
    activeBoosters.clear();
    const XMAS_DAY::type day = XmasController::I()->get_xmas_day();
    XmasDayDef* def = dayDef(day, "ntf_start_game");
    if (!def) return;
    Inventory* inventory = Inventory::I();
    for (BOOSTER_SLOT::TYPE slot : {BOOSTER_SLOT::SLOT_0, BOOSTER_SLOT::SLOT_1, BOOSTER_SLOT::SLOT_2}) {
        XmasBoosterInfo* offer = def->getBoosterInfo(slot);
        if (!offer) {
            warn("ntf_start_game", "booster == NULL");
            // XmasDayDef sets its three offers together, so one missing offer means the other
            // slots have none either.
            break;
        }
        if (inventory->booster_get_number(day, slot) <= 0) continue;
        // The unit is spent at the start, whether or not the run makes use of it. Stocks of 2, 0
        // and 1 become 1, 0 and 0, with two boosters active.
        inventory->booster_ntf_use_one(day, slot);
        activeBoosters.push_back(offer->getType());
    }
    writeDbg();
}

void XmasBoosterController::ntf_useBooster(BOOSTER::TYPE booster) {
    // Only the first match is erased. If two slots offered the same type, the list holds it twice,
    // and isBoosterActive stays true after one use.
    const auto found = std::find(activeBoosters.begin(), activeBoosters.end(), booster);
    if (found != activeBoosters.end()) {
        activeBoosters.erase(found);
        return;
    }
    warn("ntf_useBooster", "");
    writeDbg();
}

void XmasBoosterController::writeDbg() const {
    std::cout << " ACTIVE BOOSTERS \n";
    for (BOOSTER::TYPE booster : activeBoosters)
        std::cout << "booster: " << XmasBoosterDef::I()->getDbgName(booster) << "\n";
}
