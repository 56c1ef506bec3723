/*
 * Passes one save request on to the two controllers holding the goods.
 */
#include "game/core/Persistence.h"

#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"

void Persistence::request_save() {
    IngameValutaController::I()->savePersist();
    Inventory::I()->savePersist();
}
