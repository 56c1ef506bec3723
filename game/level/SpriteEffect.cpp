/*
 * Gives pop-ups their shared timing and GUI building. Each update advances the phase through
 * stepCourse(), and wave() turns it into a size or an opacity; when the course is over, destroy()
 * hands the effect to the controller, which deletes it. Subclasses build their controls with the
 * static helpers.
 */
#include "game/level/SpriteEffect.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/level/SpriteEffectController.h"
#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {

void moveUp(GUIControl* c, float by) {
    const Vector2 p = c->Position.Get();
    c->Position = Vector2(p.x, p.y + by);
}
} // namespace

bool SpriteEffect::stepCourse(float step, int holdAbove) {
    switch (state) {
    case 0:
        phase += step;
        // With a step of 0.3 this takes 11 updates: pi + 11 * 0.3 = 6.44 passes 6.28. Clamping
        // keeps wave() at 1 during the hold.
        if (phase > 2 * MathHelper::Pi) {
            phase = 2 * MathHelper::Pi;
            state = 1;
        }
        return true;
    case 1:
        // The old count is compared: with holdAbove 30, the counts 0 to 30 stay and 31 moves on,
        // which makes 32 updates.
        if (counter++ > holdAbove) state = 2;
        return true;
    case 2:
        phase += step;
        // The end value is still shown once; the update after it answers false.
        if (phase > 3 * MathHelper::Pi) {
            phase = 3 * MathHelper::Pi;
            state = 3;
        }
        return true;
    default:
        return false;
    }
}

void SpriteEffect::stepGrowAndShrink(GUIControl* holder, float step) {
    if (!stepCourse(step, 30)) {
        destroy();
        // The controller may have deleted this effect by now, so wave() must not be read.
        return;
    }
    setScale(holder, wave() * 1.2f);
}

bool SpriteEffect::stepFadeAndRise(GUIControl* rising, float by) {
    if (!stepCourse(0.2f, 8)) {
        destroy();
        return false;
    }
    moveUp(rising, by);
    return true;
}

// At 1.5 pi the cosine is 0, which gives 0.5, halfway through the growth.
float SpriteEffect::wave() const { return (std::cos(phase) + 1.f) / 2.f; }

void SpriteEffect::destroy() { SpriteEffectController::I()->request_destroyEffect(this); }

GUIControl* SpriteEffect::makeControl(GUIControl* parent, const Vector2& at) {
    GUIControl* c = new GUIControl();
    c->Parent = parent ? parent : MenuViewController::I()->getGuiRoot();
    FitToScreenController::I()->ajustPos(c, at, nullptr);
    return c;
}

VXGuiLabel* SpriteEffect::makeLabel(const std::string& text, int alignment, const Vector2& pivot, const Vector2& box,
                                    const GUIColour& colour, GUIControl* parent) {
    Globals* g = Globals::I();
    VXGuiLabel* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true),
                                       alignment, pivot, pivot,
                                       Vector2(box.x * g->getScreenWidth(), box.y * g->getScreenHeight()), &colour,
                                       false, LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = parent;
    return label;
}

void SpriteEffect::showSkinSprite(GUIControl* c, const std::string& name) {
    GUISkin* skin = GUISkin::Skin();
    c->Size = skin->SizeFromRect(name);
    c->TextureBox = skin->Rect(name);
}

void SpriteEffect::setScale(GUIControl* c, float s) { c->Transform = Matrix3x3::CreateScale(s, s); }

