/*
 * Loads the star balance at construction, changes it by checked gains and spends, and writes it
 * back after each accepted change. Refused amounts leave both the balance and the stored value
 * untouched.
 */
#include "game/shop/IngameValutaController.h"

#include "game/core/IntRange.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"

IngameValutaController::IngameValutaController() {
    store.setPrefix("IngameValutaController");
    balance = store.ReadInt(kBalanceKey, 0);
}

void IngameValutaController::ntf_earned(int stars) {
    if (stars < 0) {
        UtilityController::I()->writeWarning("IngameValutaController::", "ntf_earned", "stars < 0");
        return;
    }
    // Added in the wider type, since 2147483000 + 1000 would overflow an int before it could be
    // clamped.
    balance = clampToInt(static_cast<long long>(balance) + stars);
    savePersist();
}

bool IngameValutaController::ntf_spend(int stars) {
    if (stars < 0) {
        UtilityController::I()->writeWarning("IngameValutaController::", "ntf_spend", "stars < 0");
        return false;
    }
    if (stars > balance) {
        UtilityController::I()->writeWarning("IngameValutaController::", "ntf_spend", "stars > balance");
        return false;
    }
    // The checks above leave 0 <= stars <= balance, so the result cannot drop below zero.
    balance -= stars;
    savePersist();
    SoundDef::I()->ntf_bough_item_success();
    return true;
}

void IngameValutaController::savePersist() { store.Write(kBalanceKey, balance); }
