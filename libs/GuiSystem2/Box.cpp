/*
 * Overlap and containment tests, corner mapping and interpolation for an axis-aligned rectangle
 * whose edges belong to it. Both FromMatrix overloads end in the same mapping, which works in the
 * static corners array, so two boxes cannot be mapped at the same time.
 */
#include "libs/GuiSystem2/Box.h"

#include <algorithm>
#include <iostream>

Vector2 Box::corners[4];

bool Box::Intersect(const Box& other) const {
    return !(left > other.right || other.left > right || top > other.bottom || other.top > bottom);
}

bool Box::Inside(const Vector2& p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }

void Box::FromMatrix(const Matrix3x3& m) {
    corners[0] = Vector2(left, top);
    corners[1] = Vector2(right, top);
    corners[2] = Vector2(right, bottom);
    corners[3] = Vector2(left, bottom);
    // A rotation can make any corner the extreme one, so all four are mapped. They were copied out
    // first because the edges are overwritten below.
    for (Vector2& c : corners) m.TransformPointRef(c);
    left = right = corners[0].x;
    top = bottom = corners[0].y;
    for (const Vector2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
}

void Box::FromMatrix(const Vector2& min, const Vector2& max, const Matrix3x3& m) {
    *this = Box(min.x, min.y, max.x, max.y);
    FromMatrix(m);
}

Vector2 Box::Interpolate(const Vector2& f) const {
    // Fractions are not clamped: with left 10 and right 30, 0.5 gives 20 and 1.5 gives 40.
    return Vector2(left + (right - left) * f.x, top + (bottom - top) * f.y);
}

void Box::writeDbg(const std::string& prefix) const {
    std::cout << prefix << "right " << right << " left " << left << " top " << top << " bottom " << bottom
              << std::endl;
}
