#pragma once
#include "libs/GuiSystem2/GUIControl.h"

class MenuBlackOverlay;
class VXButton;

// The base of every modal message: a tinted full-screen overlay with a close button, on the GUI root
// of the running scene. Subclasses hang their controls on the overlay and delete them in onDelete.
class ModalViewMessage {
public:
    ModalViewMessage();
    virtual ~ModalViewMessage();
    ModalViewMessage(const ModalViewMessage&) = delete;
    ModalViewMessage& operator=(const ModalViewMessage&) = delete;

    virtual void onDelete() = 0;
    // May end the message's life (through the controller): it must return at once after that.
    virtual void update() = 0;
    // The back key during a run; true when the message used it.
    virtual bool hardware_back_button_click() { return false; }

    void ButtonClicked(GUIControl::EventData* data);

protected:
    GUIControl* holder;
    MenuBlackOverlay* overlay;
    VXButton* closeButton;
};
