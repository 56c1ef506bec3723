#include "game/menus/MenuAnimation.h"

#include <cmath>

#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/MathHelper.h"

namespace {
} // namespace

MenuAnimation::MenuAnimation(GUIControl* control, const Vector2& from, const Vector2& to, float speed)
    : control(control), from(from), to(to), phase(MathHelper::Pi), speed(speed) {}

void MenuAnimation::update() {
    if (mDone) return;
    // A move without a forward speed holds the control at its start instead of swinging it about.
    if (speed > 0.f) phase += speed;
    if (phase > 2.f * MathHelper::Pi) {
        phase = 2.f * MathHelper::Pi;
        mDone = true;
    }
    // The clamped step lands exactly on the end, whatever cos(2 pi) rounds to.
    const float t = mDone ? 1.f : (std::cos(phase) + 1.f) * 0.5f;
    control->Position = Vector2::Lerp(from, to, t);
}
