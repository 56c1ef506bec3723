/*
 * Wraps one button and passes its click to MenuLogicController, which stores the pause request
 * until its next update.
 */
#include "game/menus/MenuPauseButton.h"

#include "game/menus/MenuLogicController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"

MenuPauseButton::MenuPauseButton() : button(new VXButton()) {
    GUISkin* skin = GUISkin::Skin();
    // Pivot and screen position are both (1, 0), so the button's own corner meets the screen
    // corner.
    button->Pivot = Vector2(1, 0);
    button->TextureBox = skin->Rect("pause_btn");
    button->Size = skin->SizeFromRect("pause_btn");
    button->Click += event_handler(this, &MenuPauseButton::ButtonClicked);
    FitToScreenController::I()->ajustPos(button, Vector2(1, 0), nullptr);
    FitToScreenController::I()->ajustSize(button, 1.f);
}

// getHolder lends out this same pointer, which must not be used afterwards.
MenuPauseButton::~MenuPauseButton() { delete button; }

GUIControl* MenuPauseButton::getHolder() const { return button; }

void MenuPauseButton::disable() { button->Enabled = false; }

void MenuPauseButton::enable() { button->Enabled = true; }

void MenuPauseButton::ButtonClicked(GUIControl::EventData*) { MenuLogicController::I()->ntf_pause_but_click(); }
