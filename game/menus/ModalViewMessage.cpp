#include "game/menus/ModalViewMessage.h"

#include "game/core/Globals.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"

ModalViewMessage::ModalViewMessage() {
    GUIControl* root = MenuViewController::I()->getGuiRoot();
    holder = new GUIControl();
    holder->Parent = root;
    overlay = new GUIControl();
    overlay->Parent = root;
    overlay->Size = Vector2(Globals::I()->getScreenSize());
    overlay->Colour = GUIColour(0.08f, 0.f, 0.f, 0.92f);
    closeButton = new VXButton();
    closeButton->Parent = overlay;
    closeButton->Size = GUISkin::Skin()->SizeFromRect("inCommon/btn_close");
    closeButton->Pivot = Vector2(1.f, 0.f);
    closeButton->TextureBox = GUISkin::Skin()->Rect("inCommon/btn_close");
    closeButton->Click += event_handler(this, &ModalViewMessage::ButtonClicked);
    FitToScreenController::I()->ajustPos(closeButton, Vector2(1.f, 0.f), nullptr);
    FitToScreenController::I()->ajustSize(closeButton, 1.f);
    holder->ToFront();
}

ModalViewMessage::~ModalViewMessage() {
    delete closeButton;
    delete overlay;
    delete holder;
}

void ModalViewMessage::ButtonClicked(GUIControl::EventData*) {
    ModalViewMessageController::I()->ntf_message_close_click();
}
