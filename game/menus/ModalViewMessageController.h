#pragma once
#include "game/core/Singleton.h"

class ModalViewMessage;

// Shows at most one modal message at a time.
class ModalViewMessageController : public Singleton<ModalViewMessageController> {
public:
    bool modalviewActive() const { return currentMessage != nullptr; }

protected:
    ModalViewMessage* currentMessage = nullptr;
};
