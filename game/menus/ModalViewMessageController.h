#pragma once
#include "game/core/Singleton.h"

class ModalViewMessage;

// Shows at most one modal message at a time.
class ModalViewMessageController : public Singleton<ModalViewMessageController> {
public:
    ~ModalViewMessageController();

    bool modalviewActive() const { return currentMessage != nullptr; }
    // The continue offer, its countdown and message 12 freeze the run.
    bool gameShouldBePaused() const {
        return currentMessage != nullptr && currentMessageType >= 10 && currentMessageType <= 12;
    }

    // Replaces the message on screen by one of the type; an unknown type leaves none, with a warning.
    void request_create(int type);
    void request_delete();
    // The current message's update, then the pending button action.
    void update();
    void ntf_message_close_click() { pendingAction = 1; }

    ModalViewMessage* getCurrentMessage() const { return currentMessage; }
    int getActiveType() const { return currentMessageType; }

protected:
    ModalViewMessage* currentMessage = nullptr;
    int currentMessageType = -1;
    int pendingAction = 0;
};
