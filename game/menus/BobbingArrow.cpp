/*
 * Swings the arrow between two points with a cosine: factor 1 gives the far point, factor 0 the
 * near one. The owner calls setPoints() first, because each step() computes the position from
 * them.
 */
#include "game/menus/BobbingArrow.h"

#include <cmath>

#include "game/menus/StartScreenSprites.h"
#include "libs/GuiSystem2/GUIControl.h"

BobbingArrow::BobbingArrow(GUIControl* parent) : arrow(new GUIControl()) {
    arrow->Parent = parent;
    StartScreenSprites::place(arrow, "tutorial/arrow", Vector2(0.5f, 0.5f), Vector2(0.5f, -1.f), nullptr, 1.f);
    arrow->Transform = Matrix3x3::CreateScale(0.75f, 0.75f);
}

BobbingArrow::~BobbingArrow() { delete arrow; }

void BobbingArrow::setPoints(const Vector2& nearAt, const Vector2& farAt) {
    nearPoint = nearAt;
    farPoint = farAt;
    offset = farAt - nearAt;
}

void BobbingArrow::setRotation(float radians) { arrow->Rotation = radians; }

void BobbingArrow::step() {
    phase += 0.15f;
    // The first step has phase 0.15 and a factor of about 0.99, so the swing starts beside the far
    // point.
    arrow->Position = nearPoint + offset * Vector2((std::cos(phase) + 1.f) / 2.f);
    arrow->MakeVisualizeDirty();
}
