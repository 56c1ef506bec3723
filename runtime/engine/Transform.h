#pragma once
#include "runtime/engine/Geometry.h"

namespace eng {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Transform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static Transform identity() { return {}; }
    // This transform applied after `inner`. Inline: every node's place is one of these a frame.
    Transform operator*(const Transform& m) const {
        Transform r;
        r.a = a * m.a + c * m.b;
        r.b = b * m.a + d * m.b;
        r.c = a * m.c + c * m.d;
        r.d = b * m.c + d * m.d;
        r.tx = a * m.tx + c * m.ty + tx;
        r.ty = b * m.tx + d * m.ty + ty;
        return r;
    }
    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Transform inverse() const;
    // Column-major 4x4 for the GL matrix stack.
    void toGL(float out[16]) const;
};

} // namespace eng
