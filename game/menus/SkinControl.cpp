/*
 * Sets parent, size, pivot and texture of a control from one sprite name; the creating variant
 * sends a new control down the same path and keeps no reference to it.
 */
#include "game/menus/SkinControl.h"

#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"

GUIControl* showSkinSprite(GUIControl* control, const std::string& sprite, GUIControl* parent, const Vector2& pivot,
                           bool bestFit) {
    GUISkin* skin = GUISkin::Skin();
    control->Parent = parent;
    control->Size = skin->SizeFromRect(sprite);
    control->Pivot = pivot;
    control->TextureBox = skin->Rect(sprite);
    // Has to follow the Size assignment, which would otherwise overwrite the scaled size.
    if (bestFit) FitToScreenController::I()->ajustSize(control, 1.f);
    return control;
}

GUIControl* createSkinControl(const std::string& sprite, GUIControl* parent, const Vector2& pivot, bool bestFit) {
    return showSkinSprite(new GUIControl(), sprite, parent, pivot, bestFit);
}
