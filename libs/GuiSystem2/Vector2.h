/*
 * Provides a small value type for GUI geometry whose operators work component by component. Engine
 * points and sizes convert to it implicitly, and so does a single number. Nothing is clamped or
 * checked, so dividing by a zero component follows the floating-point rules.
 */
#pragma once
#include "runtime/engine/Geometry.h"

// A point, size or fraction in GUI space (y up).
class Vector2 {
public:
    float x;
    float y;

    Vector2() : x(0.f), y(0.f) {}
    // Implicit on purpose of use: `v * 0.5f` becomes `v * Vector2(0.5f, 0.5f)`, which scales both
    // components.
    Vector2(float s) : x(s), y(s) {}
    Vector2(float x, float y) : x(x), y(y) {}
    Vector2(const eng::Point& p) : x(p.x), y(p.y) {}
    Vector2(const eng::Size& s) : x(s.width), y(s.height) {}

    // Enough for comparing lengths, without the square root that Length takes.
    float SquareLength() const { return x * x + y * y; }
    float Length() const;
    // Makes the vector one unit long and answers its former length; a zero vector stays zero.
    float Normalize();
    float Dot(const Vector2& v) const { return x * v.x + y * v.y; }

    Vector2 operator-() const { return Vector2(-x, -y); }
    Vector2 operator+(const Vector2& v) const { return Vector2(x + v.x, y + v.y); }
    Vector2 operator-(const Vector2& v) const { return Vector2(x - v.x, y - v.y); }
    Vector2 operator*(const Vector2& v) const { return Vector2(x * v.x, y * v.y); }
    Vector2 operator/(const Vector2& v) const { return Vector2(x / v.x, y / v.y); }
    Vector2& operator+=(const Vector2& v);
    Vector2& operator-=(const Vector2& v);
    Vector2& operator*=(const Vector2& v);
    Vector2& operator/=(const Vector2& v);
    Vector2& operator*=(float s);
    Vector2& operator/=(float s);
    // Compares exactly, with no tolerance for rounding.
    bool operator==(const Vector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2& v) const { return !(*this == v); }

    float Get(int i) const { return i != 0 ? y : x; }

    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static Vector2 AngleVector(float angle);

    void writeDbg() const;
};
