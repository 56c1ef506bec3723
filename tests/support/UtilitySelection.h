#pragma once
#include "game/core/GlobalEventController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/platform/ServerInfo.h"
#include "game/run/PowerupController.h"
#include "game/services/AdController.h"
#include "game/services/FlurryController.h"
#include "game/shop/ContinueController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopDef.h"
#include "game/shop/StoreManager.h"
#include "game/shop/UtilityShopItemSelectedController2.h"

// Selects a utility the way a player with stars enough does: the catalogue is set up and its price paid.
inline void selectPaidUtility(ShopDef::SHOP_ITEM_TYPE item) {
    ShopDef::I()->setup();
    IngameValutaController::I()->ntf_earned(100000);
    UtilityShopItemSelectedController2::I()->ntf_toggle(item);
}

// Deletes what a paid selection brought up; the sounds stay with their owner.
inline void deleteUtilitySelection() {
    delete UtilityShopItemSelectedController2::existing();
    delete ContinueController::existing();
    delete StoreManager::existing();
    delete AdController::existing();
    delete GlobalEventController::existing();
    delete ModalViewMessageController::existing();
    delete Inventory::existing();
    delete IngameValutaController::existing();
    delete PowerupController::existing();
    delete PostActiveMenuEvaluation::existing();
    delete ShopDef::existing();
    delete Shop::existing();
    delete ServerInfo::existing();
    delete FlurryController::existing();
}
