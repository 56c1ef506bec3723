/*
 * Builds and tears down what the modal messages share: a holder, a dark overlay and a close button
 * whose click is reported to the message controller. Subclasses add their own controls once this
 * constructor has run.
 */
#include "game/menus/ModalViewMessage.h"

#include "game/core/SceneController.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"

namespace {
// Looked up once per message, at construction, so the message stays on the root of the scene that
// was active then.
GUIControl* activeGuiRoot() {
    if (SceneController::I()->getActiveScene() == SCENES::SCENE_START_SCREEN)
        return MenuController_startScreen::I()->getGuiRoot();
    return MenuViewController::I()->getGuiRoot();
}
} // namespace

ModalViewMessage::ModalViewMessage() : holder(new GUIControl()), overlay(nullptr), closeButton(nullptr) {
    GUIControl* root = activeGuiRoot();
    holder->Parent = root;
    overlay = new MenuBlackOverlay();
    overlay->getHolder()->Parent = root;
    overlay->setColor(0.08f, 0.f, 0.f, 0.92f);

    GUISkin* skin = GUISkin::Skin();
    closeButton = new VXButton();
    closeButton->Parent = overlay->getHolder();
    closeButton->Size = skin->SizeFromRect("inCommon/btn_close");
    closeButton->Pivot = Vector2(1, 0);
    closeButton->TextureBox = skin->Rect("inCommon/btn_close");
    closeButton->Click += event_handler(this, &ModalViewMessage::ButtonClicked);
    FitToScreenController::I()->ajustPos(closeButton, Vector2(1, 0), nullptr);
    FitToScreenController::I()->ajustSize(closeButton, 1.f);
    holder->ToFront();
}

ModalViewMessage::~ModalViewMessage() {
    // The button is a child of the overlay and goes first. Subclass controls have to be gone
    // already: from here a call of onDelete would no longer reach the subclass.
    delete closeButton;
    delete overlay;
    delete holder;
}

void ModalViewMessage::ButtonClicked(GUIControl::EventData*) { ModalViewMessageController::I()->ntf_message_close_click(); }
