#pragma once
#include "game/menus/ModalViewMessage.h"

// The plain information message; its content follows its type (0 post succeeded, 1 post failed,
// 2 you need internet, 3 please connect).
class ModalMessage_message : public ModalViewMessage {
public:
    void setType(int messageType) { type = messageType; }
    int getType() const { return type; }
    void onDelete() override {}
    void update() override {}

private:
    int type = 0;
};
