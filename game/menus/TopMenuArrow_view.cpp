/*
 * Places one arrow sprite and pulses its brightness while it is shown. show() restarts the pulse,
 * update() advances it one step per call, and hide() freezes it.
 */
#include "game/menus/TopMenuArrow_view.h"

#include <cmath>

#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
const float kPhaseStep = 0.1f;

struct ArrowLook {
    const char* sprite;
    Vector2 place; // screen fraction, y up
};
const ArrowLook kLooks[] = {
    {"top menu/topmenu_left", Vector2(0.24f, 0.95f)},
    {"top menu/topmenu_right", Vector2(0.76f, 0.95f)},
};
} // namespace

TopMenuArrow_view::TopMenuArrow_view(ARROW_TYPE type) : holder(new GUIControl()), phase(MathHelper::Pi) {
    createArrowGfx(type);
}

TopMenuArrow_view::~TopMenuArrow_view() {
    delete holder;
    delete arrow;
}

void TopMenuArrow_view::createArrowGfx(ARROW_TYPE type) {
    // A type other than ARROW_RIGHT gets the left look.
    const ArrowLook& look = kLooks[type == ARROW_RIGHT ? 1 : 0];
    GUISkin* skin = GUISkin::Skin();
    arrow = new GUIControl();
    arrow->Parent = holder;
    arrow->Size = skin->SizeFromRect(look.sprite);
    arrow->Pivot = Vector2(0.5f, 0.5f);
    arrow->TextureBox = skin->Rect(look.sprite);
    FitToScreenController::I()->ajustPos(arrow, look.place, nullptr);
    FitToScreenController::I()->ajustSize(arrow, 1.f);
}

void TopMenuArrow_view::show() {
    // Without this return, a repeated show() would throw a running pulse back to its start.
    if (shown) return;
    arrow->Visible = true;
    shown = true;
    // The cosine is -1 here, so the arrow appears at its darkest and brightens from there.
    phase = MathHelper::Pi;
    update();
}

void TopMenuArrow_view::hide() {
    arrow->Visible = false;
    shown = false;
}

void TopMenuArrow_view::update() {
    if (!shown) return;
    phase += kPhaseStep;
    // Maps the cosine to 0.5 to 1: -1 gives 0.5, 0 gives 0.75 and 1 gives 1. A pulse takes about
    // 63 updates.
    setAlpha((std::cos(phase) + 1.f) * 0.5f * 0.5f + 0.5f);
}

void TopMenuArrow_view::setAlpha(float a) {
    arrow->Colour = GUIColour(a, a, a, 1.f);
    arrow->MakeVisualizeDirty();
}

// The pivot is the middle of the sprite, so its position is also the centre the hit test needs.
Vector2 TopMenuArrow_view::getCenterPos() const { return arrow->Position; }
