#include "game/shop/ContinueController.h"

#include "game/core/GlobalEventController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/platform/ServerInfo.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/Delegate.h"

ContinueController::ContinueController() : basePrice(ServerInfo::I()->getPrinceForContinueIngame()) {}

ContinueController::~ContinueController() {
    if (GlobalEventController* events = GlobalEventController::existing(); events && listening)
        events->dialogAnsweredEvent -= event_handler(this, &ContinueController::callback_dialog_answered);
}

void ContinueController::reset() {
    continuesUsed = 0;
    iapInProcess = false;
    basePrice = ServerInfo::I()->getPrinceForContinueIngame();
}

void ContinueController::sessionBegin() {
    offerOpen = true;
    ModalViewMessageController::I()->request_create(ModalViewMessageController::CONTINUE);
}

void ContinueController::purchaseSuccess() {
    ModalViewMessageController::I()->request_create(ModalViewMessageController::COUNTDOWN);
    endOffer(true);
}

void ContinueController::ntf_userClickBuy() {
    IngameValutaController* wallet = IngameValutaController::I();
    if (wallet->getTotal() >= getPrice() && wallet->ntf_spend(getPrice())) {
        ++continuesUsed;
        purchaseSuccess();
        return;
    }
    iapInProcess = true;
    if (!listening) {
        GlobalEventController::I()->dialogAnsweredEvent +=
            event_handler(this, &ContinueController::callback_dialog_answered);
        listening = true;
    }
}

// A declined prompt lets the dialog count on; the store's answer to an accepted one is not here yet.
void ContinueController::callback_dialog_answered(bool yes) {
    if (!yes) iapInProcess = false;
}

void ContinueController::ntf_messageCountdownDone() {
    ModalViewMessageController::I()->request_delete();
    endOffer(false);
}

void ContinueController::endOffer(bool obtained) {
    offerOpen = false;
    iapInProcess = false;
    decisionEvent(obtained);
}
