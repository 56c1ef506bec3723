/*
 * Inverts 2D affine transforms and lays them out as GL matrices.
 */
#include "runtime/engine/Transform.h"

namespace eng {

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.f) return identity(); // a node scaled to zero maps nothing back
    const float k = 1.f / det;
    Transform r;
    r.a = d * k;
    r.b = -b * k;
    r.c = -c * k;
    r.d = a * k;
    // The shift is undone in the inverse's own scale: scale 2 with tx 10 gives -(2 * 10) / 4 = -5.
    r.tx = (c * ty - d * tx) * k;
    r.ty = (b * tx - a * ty) * k;
    return r;
}

void Transform::toGL(float m[16]) const {
    const float v[16] = {a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    for (int i = 0; i < 16; ++i) m[i] = v[i];
}

} // namespace eng
