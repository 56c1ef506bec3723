/*
 * Holds the vector operations that are not inline: lengths, in-place arithmetic by component or by
 * one factor, and a debug print.
 */
#include "libs/GuiSystem2/Vector2.h"

#include <cmath>
#include <iostream>

float Vector2::Length() const { return std::sqrt(SquareLength()); }

float Vector2::Normalize() {
    const float length = Length();
    // Dividing by a zero length would turn both components into NaN.
    if (length == 0.f) return 0.f;
    x /= length;
    y /= length;
    return length;
}

Vector2& Vector2::operator+=(const Vector2& v) {
    x += v.x;
    y += v.y;
    return *this;
}

Vector2& Vector2::operator-=(const Vector2& v) {
    x -= v.x;
    y -= v.y;
    return *this;
}

Vector2& Vector2::operator*=(const Vector2& v) {
    x *= v.x;
    y *= v.y;
    return *this;
}

// Divides by component with no check for zero, so both parts of v must be non-zero.
Vector2& Vector2::operator/=(const Vector2& v) {
    x /= v.x;
    y /= v.y;
    return *this;
}

Vector2& Vector2::operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
}

Vector2& Vector2::operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
}

// The angle is in radians, counted from the x axis; the result has unit length.
Vector2 Vector2::AngleVector(float angle) { return Vector2(std::cos(angle), std::sin(angle)); }

void Vector2::writeDbg() const { std::cout << x << "," << y << std::endl; }
