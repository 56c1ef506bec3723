/*
 * Shows a single label whose colour carries the fade and whose holder carries the rise.
 */
#include "game/level/SpriteEffectCombo2.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

SpriteEffectCombo2::SpriteEffectCombo2(int value) {
    const std::string text = "+" + UtilityController::I()->intToString(value, true) +
                             services.getLocalizedString("TXT__SPRITEEFFECT_SHORT_FOR_POINTS");
    label = makeLabel(text, 1, Vector2(0.5f, 0.5f), Vector2(0.4f, 0.035f), GUIColour(1.f, 1.f, 1.f, 1.f),
                      MenuViewController::I()->getGuiRoot());
    FitToScreenController::I()->ajustPos(label->getHolder(), Vector2(0.19f, 0.5f), nullptr);
    // The step scales with the screen; 16 updates in, 10 held and 16 out lift the label by 42 *
    // 0.003 = 0.126 of this measure.
    rise = 0.003f * Globals::I()->getScreenWH();
}

SpriteEffectCombo2::~SpriteEffectCombo2() { delete label; }

void SpriteEffectCombo2::update() {
    // On false the label may already be deleted, so it is left alone.
    if (stepFadeAndRise(label->getHolder(), rise)) label->setColor(GUIColour(0.95f, 0.85f, 0.f, wave()));
}
