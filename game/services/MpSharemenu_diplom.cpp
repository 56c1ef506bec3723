/*
 * Builds a score display from an undrawn holder and a number label centred in it, then keeps it
 * pulsing. The constructor sizes both from the screen and kicks the spring, and each update()
 * turns the spring's current value into the holder's scale. Only the holder is scaled; the label
 * is its child.
 */
#include "game/services/MpSharemenu_diplom.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
constexpr float kScreenShare = 0.75f;
constexpr float kKick = 0.05f;
} // namespace

MpSharemenu_diplom::MpSharemenu_diplom(GUIControl* parent, int score) : pulse(1.f, 1.f, 0.05f, 0.1f) {
    holder = new GUIControl();
    holder->Parent = parent;
    holder->NoSelfDraw = true;
    // On a 1000 by 600 screen the holder is 750 by 450 and the label box 600 by 135.
    holder->Size = Vector2(Globals::I()->getScreenSize()) * Vector2(kScreenShare, kScreenShare);
    holder->Pivot = Vector2(0.5f, 0.5f);
    FitToScreenController::I()->ajustPos(holder, Vector2(0.5f, 0.55f), nullptr);
    points = new VXGuiLabel(UtilityController::I()->intToString(score, true),
                            FontController::I()->getFont(FONT_TYPE::FONT_BIG_NUMBERS, true), 1, Vector2(0.5f, 0.5f),
                            Vector2(0.5f, 0.5f), holder->Size() * Vector2(0.8f, 0.3f), nullptr, false,
                            LABEL_SCALE_GROUP::NO_SCALEGROUP);
    points->getHolder()->Parent = holder;
    points->getHolder()->Position = holder->Size() * Vector2(0.5f, 0.5f);
    pulse.setSpringVel(kKick);
}

MpSharemenu_diplom::~MpSharemenu_diplom() {
    delete points;
    delete holder;
}

void MpSharemenu_diplom::update() {
    const float scale = pulse.update();
    // A fresh matrix each time, so the scale follows the spring instead of multiplying up.
    holder->Transform = Matrix3x3::CreateScale(scale, scale);
}
