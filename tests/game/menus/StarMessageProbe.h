#pragma once
#include "game/menus/ModalViewMessageController.h"
#include "libs/GuiSystem2/GUIControl.h"

// The modal controller with its message and pending action in sight.
struct StarMessageProbe : ModalViewMessageController {
    template <class Message>
    Message* shown() const {
        return dynamic_cast<Message*>(currentMessage);
    }
    int pending() const { return pendingAction; }
};

// A tap on a control, as the input manager delivers it.
inline void tap(GUIControl* control) {
    GUIControl::EventData data;
    control->InvokeEvent(&control->Click, &data);
}
