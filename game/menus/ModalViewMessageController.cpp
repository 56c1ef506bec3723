#include "game/menus/ModalViewMessageController.h"

#include "game/core/UtilityController.h"
#include "game/menus/ModalMessage_message.h"
#include "game/services/MpModalMessage_shareTournamentResult.h"

namespace {
constexpr int kNone = 14;
}

ModalViewMessageController::~ModalViewMessageController() { request_delete(); }

void ModalViewMessageController::request_create(int type) {
    request_delete();
    ModalViewMessage* message = nullptr;
    if (type >= 5 && type <= 8) {
        auto* info = new ModalMessage_message();
        info->setType(type - 5);
        message = info;
    } else if (type == 9) {
        message = new MpModalMessage_shareTournamentResult();
    }
    if (!message) {
        UtilityController::I()->writeWarning("ModalViewMessageController::", "createMessage", "type not recognized");
        return;
    }
    currentMessage = message;
    currentMessageType = type;
}

void ModalViewMessageController::request_delete() {
    if (currentMessage) {
        ModalViewMessage* doomed = currentMessage;
        currentMessage = nullptr;
        doomed->onDelete();
        delete doomed;
    }
    currentMessageType = kNone;
}

void ModalViewMessageController::update() {
    if (currentMessage) currentMessage->update();
    const int action = pendingAction;
    pendingAction = 0;
    if (action == 1) request_delete();
}
