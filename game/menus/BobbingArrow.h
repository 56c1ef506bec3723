#pragma once
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;

// The arrow that the star messages swing beside a button, between a near and a far point.
class BobbingArrow {
public:
    // Starts below the visible screen until the first step.
    explicit BobbingArrow(GUIControl* parent);
    ~BobbingArrow();
    BobbingArrow(const BobbingArrow&) = delete;
    BobbingArrow& operator=(const BobbingArrow&) = delete;

    void setPoints(const Vector2& nearPoint, const Vector2& farPoint);
    void setRotation(float radians);
    // One swing back and forth takes about 42 steps.
    void step();
    GUIControl* getControl() const { return arrow; }

private:
    GUIControl* arrow;
    Vector2 nearPoint;
    Vector2 farPoint;
    Vector2 offset;
    float phase = 0.f;
};
