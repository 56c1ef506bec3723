#pragma once
#include "game/core/Singleton.h"

class ModalViewMessage;

// Shows at most one modal message at a time.
class ModalViewMessageController : public Singleton<ModalViewMessageController> {
public:
    bool modalviewActive() const { return currentMessage != nullptr; }
    // The continue offer, its countdown and message 12 freeze the run.
    bool gameShouldBePaused() const {
        return currentMessage != nullptr && currentMessageType >= 10 && currentMessageType <= 12;
    }

protected:
    ModalViewMessage* currentMessage = nullptr;
    int currentMessageType = -1;
};
