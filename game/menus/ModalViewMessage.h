#pragma once
#include "libs/GuiSystem2/GUIControl.h"

class VXButton;

// The base of every modal message: a holder on the in-game GUI root, a tinted full-screen overlay
// that carries the message's content, and a close button.
class ModalViewMessage {
public:
    ModalViewMessage();
    // Frees the holder, the overlay and the close button; the subclass has freed its own in onDelete.
    virtual ~ModalViewMessage();
    ModalViewMessage(const ModalViewMessage&) = delete;
    ModalViewMessage& operator=(const ModalViewMessage&) = delete;

    virtual void onDelete() = 0;
    virtual void update() = 0;
    virtual bool hardware_back_button_click() { return false; }

    void ButtonClicked(GUIControl::EventData*);

protected:
    GUIControl* holder = nullptr;
    // The overlay's full-screen control: the parent of the message's content.
    GUIControl* overlay = nullptr;
    VXButton* closeButton = nullptr;
};
