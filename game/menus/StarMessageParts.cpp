/*
 * Fixes the common look of the star messages in one place: the two text lines differ in box
 * height, colour and vertical position, and the button is built from a sprite name.
 */
#include "game/menus/StarMessageParts.h"

#include "game/menus/CentredLabel.h"
#include "game/menus/StartScreenSprites.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/VXButton.h"

VXGuiLabel* StarMessageParts::createHeadline(const std::string& text, GUIControl* parent) {
    return createCentredLabel(text, Vector2(0.9f, 0.1f), GUIColour(1.f, 0.8f, 0.f, 1.f), parent,
                              Vector2(0.5f, 0.8f));
}

VXGuiLabel* StarMessageParts::createSecondLine(const std::string& text, float y, GUIControl* parent) {
    return createCentredLabel(text, Vector2(0.9f, 0.06f), GUIColour(1.f, 1.f, 1.f, 1.f), parent, Vector2(0.5f, y));
}

VXButton* StarMessageParts::createButton(const std::string& sprite, GUIControl* parent) {
    auto* button = new VXButton();
    button->Parent = parent;
    StartScreenSprites::setSprite(button, sprite);
    button->Pivot = Vector2(0.5f, 0.5f);
    // Comes after setSprite, since the fit scales the size that the button has by then.
    FitToScreenController::I()->ajustSize(button, 1.f);
    return button;
}
