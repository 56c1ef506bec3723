#include "game/missions/MissionMenu.h"

#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/shop/IngameValutaController.h"

namespace {
const int kUnlockPrice = 5000;
} // namespace

void MissionMenu::update() {
    if (updated) return;
    updated = true;
    MenuLogicController* logic = MenuLogicController::I();
    if (logic->isGameover())
        logic->ntf_mission_menu_done_mission_evaluation();
    else
        logic->enableMenuInteraction();
}

void MissionMenu::callback_unlock_mission_user_accept() {
    if (IngameValutaController::I()->getTotal() >= kUnlockPrice) return;
    ModalViewMessageController::LastMoneyDifference = kUnlockPrice;
    ModalViewMessageController::I()->request_create(ModalViewMessageController::NOT_ENOUGH_MONEY);
}
