/*
 * Shows one countdown digit as a holder under the GUI root with the digit image inside it. Each
 * update hands the holder to the shared fade-and-rise step, then colours the image from the wave;
 * when the step returns false, the image is left alone.
 */
#include "game/level/SpriteEffectCountdown.h"

#include "game/core/Globals.h"
#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"

namespace {
// Any value except 2 and 3 shows the 1, so 0 or 7 does too.
const char* digitSprite(int value) {
    switch (value) {
    case 2: return "countdown/counter_2";
    case 3: return "countdown/counter_3";
    default: return "countdown/counter_1";
    }
}
} // namespace

SpriteEffectCountdown::SpriteEffectCountdown(int value) {
    holder = new GUIControl();
    holder->PassThrough = true;
    holder->Parent = MenuViewController::I()->getGuiRoot();
    image = new GUIControl();
    image->Parent = holder;
    showSkinSprite(image, digitSprite(value));
    FitToScreenController::I()->ajustSize(image, 1.f);
    image->Pivot = Vector2(0.5f, 0.5f);
    FitToScreenController::I()->ajustPos(image, Vector2(0.5f, 0.3f), nullptr);
    rise = 0.005f * Globals::I()->getScreenWH();
}

SpriteEffectCountdown::~SpriteEffectCountdown() {
    // The image goes first, while the holder it names as Parent still exists.
    delete image;
    delete holder;
}

void SpriteEffectCountdown::update() {
    if (!stepFadeAndRise(holder, rise)) return;
    const float v = wave();
    image->Colour = GUIColour(v, v, v, v);
}
