#pragma once
#include <string>

#include "libs/GuiSystem2/Matrix3x3.h"
#include "libs/GuiSystem2/Vector2.h"

// A rectangle: top is the smaller y and bottom the larger, both for texture boxes and GUI areas.
class Box {
public:
    float left = 0.f;
    float top = 0.f;
    float right = 0.f;
    float bottom = 0.f;

    Box() = default;
    Box(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom) {}

    // Touching boxes intersect.
    bool Intersect(const Box& other) const;
    // All four edges are inside.
    bool Inside(const Vector2& point) const;
    // Becomes the axis-aligned bounds of its four corners mapped by m.
    void FromMatrix(const Matrix3x3& m);
    void FromMatrix(const Vector2& min, const Vector2& max, const Matrix3x3& m);
    Vector2 Interpolate(const Vector2& fraction) const;

    // Inline: the GUI's pictures are told apart by their boxes, control by control, every frame.
    bool operator==(const Box& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Box& o) const { return !(*this == o); }

    void writeDbg(const std::string& prefix) const;

    // Scratch space of FromMatrix; the toolkit runs on one thread.
    static Vector2 corners[4];
};
