#include "game/shop/IngameValutaController.h"

#include <climits>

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
    balance = stars > INT_MAX - balance ? INT_MAX : balance + stars;
    savePersist();
}

void IngameValutaController::ntf_spend(int stars) {
    if (stars < 0) {
        UtilityController::I()->writeWarning("IngameValutaController::", "ntf_spend", "stars < 0");
        return;
    }
    if (stars > balance) {
        UtilityController::I()->writeWarning("IngameValutaController::", "ntf_spend", "stars > balance");
        return;
    }
    balance -= stars;
    savePersist();
    SoundDef::I()->ntf_bough_item_success();
}

void IngameValutaController::savePersist() { store.Write(kBalanceKey, balance); }
