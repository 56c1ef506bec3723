/*
 * Builds the counter's three controls and ties them to one screen point. The icon is sized from
 * its sprite and fitted first, because the label's box is derived from it. The object owns all
 * three controls and frees them in its destructor.
 */
#include "game/run/CounterControls.h"

#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
} // namespace

CounterControls::CounterControls(const std::string& sprite, const Vector2& at, const std::string& text,
                                 float labelHeight)
    : root(new GUIControl()), icon(new GUIControl()) {
    FitToScreenController* fit = FitToScreenController::I();
    root->Parent = MenuViewController::I()->getGuiRoot();
    icon->Parent = root;
    icon->Size = GUISkin::Skin()->SizeFromRect(sprite);
    icon->TextureBox = GUISkin::Skin()->Rect(sprite);
    fit->ajustPos(icon, at, nullptr);
    fit->ajustSize(icon, 1.f);
    // With this pivot the shared point is the icon's left edge, while the label uses its right
    // edge there.
    icon->Pivot = Vector2(0.f, 0.5f);

    // Read after the fitting, so the label follows the icon's final size: a 40 by 40 icon with
    // labelHeight 0.5 gives a 200 by 20 box.
    const Vector2 iconSize = icon->Size.Get();
    const Vector2 right(1.f, 0.5f);
    label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITH_STROKE, false), 2, right, right,
                           iconSize * Vector2(5.f, labelHeight), &kWhite, false, LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = root;
    fit->ajustPos(label->getHolder(), at, nullptr);
}

// Deleting a control leaves its children, so each goes on its own.
CounterControls::~CounterControls() {
    delete label;
    delete icon;
    delete root;
}
