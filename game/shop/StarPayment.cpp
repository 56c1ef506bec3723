/*
 * Gates a purchase on the wallet's total: 50 stars cover a price of 50, while 49 bring up the
 * message and leave the wallet untouched.
 */
#include "game/shop/StarPayment.h"

#include "game/menus/ModalViewMessageController.h"
#include "game/shop/IngameValutaController.h"

bool StarPayment::pay(int price) {
    IngameValutaController* wallet = IngameValutaController::I();
    if (wallet->getTotal() < price) {
        ModalViewMessageController::LastMoneyDifference = price;
        ModalViewMessageController::I()->request_create(ModalViewMessageController::NOT_ENOUGH_MONEY);
        return false;
    }
    return wallet->ntf_spend(price);
}
