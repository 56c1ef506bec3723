#pragma once
#include "game/menus/ModalViewMessage.h"

// The 3-2-1 before a run goes on; it closes itself, and a tap brings the next digit sooner.
class ModalMessage_countdown : public ModalViewMessage {
public:
    ModalMessage_countdown();

    void onDelete() override {}
    void update() override;
    bool hardware_back_button_click() override;
    void ButtonUpBg(GUIControl::EventData* data);

private:
    int digitsLeft = 3;
    int frameCounter = 0;
};
