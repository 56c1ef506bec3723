#pragma once
#include "game/menus/ModalViewMessageController.h"

// A shown modal message of a chosen type, set by the test.
struct ModalTypeProbe : ModalViewMessageController {
    // Stands for a shown message; never dereferenced.
    void show(int type) {
        currentMessage = reinterpret_cast<ModalViewMessage*>(this);
        currentMessageType = type;
    }
    void hide() { currentMessage = nullptr; }
};
