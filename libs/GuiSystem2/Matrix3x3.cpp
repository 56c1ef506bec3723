/*
 * Builds, combines, inverts and applies 2D transforms stored as three rows, with the translation
 * in the last row. The named setters and the static creators all end in Set, and each product ends
 * in operator*=, which works on copies so that operands may alias. Points take the translation,
 * vectors do not.
 */
#include "libs/GuiSystem2/Matrix3x3.h"

#include <cmath>

Matrix3x3::Matrix3x3(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21,
                     float a22) {
    Set(a00, a01, a02, a10, a11, a12, a20, a21, a22);
}

void Matrix3x3::Set(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21,
                    float a22) {
    m00 = a00, m01 = a01, m02 = a02;
    m10 = a10, m11 = a11, m12 = a12;
    m20 = a20, m21 = a21, m22 = a22;
}

void Matrix3x3::Identity() { Set(1, 0, 0, 0, 1, 0, 0, 0, 1); }

void Matrix3x3::Rotation(float angle) {
    // A quarter turn takes (1, 0) to (0, 1), as the first row is where the x axis lands.
    const float c = std::cos(angle), s = std::sin(angle);
    Set(c, s, 0, -s, c, 0, 0, 0, 1);
}

void Matrix3x3::Scale(float sx, float sy) { Set(sx, 0, 0, 0, sy, 0, 0, 0, 1); }

void Matrix3x3::Translation(float x, float y) { Set(1, 0, 0, 0, 1, 0, x, y, 1); }

Matrix3x3 Matrix3x3::CreateIdentity() {
    Matrix3x3 m;
    m.Identity();
    return m;
}

Matrix3x3 Matrix3x3::CreateRotation(float angle) {
    Matrix3x3 m;
    m.Rotation(angle);
    return m;
}

Matrix3x3 Matrix3x3::CreateScale(float sx, float sy) {
    Matrix3x3 m;
    m.Scale(sx, sy);
    return m;
}

Matrix3x3 Matrix3x3::CreateTranslation(float x, float y) {
    Matrix3x3 m;
    m.Translation(x, y);
    return m;
}

void Matrix3x3::GetRow(int i, float& a, float& b, float& c) const {
    // An index other than 0 or 1 yields the last row.
    if (i == 0) a = m00, b = m01, c = m02;
    else if (i == 1) a = m10, b = m11, c = m12;
    else a = m20, b = m21, c = m22;
}

// The product is complete before it is assigned, so a or b may be this matrix.
void Matrix3x3::Mult(const Matrix3x3& a, const Matrix3x3& b) { *this = a * b; }

Matrix3x3 Matrix3x3::operator*(const Matrix3x3& b) const {
    Matrix3x3 r = *this;
    r *= b;
    return r;
}

namespace {

// One row times b; the row is a copy, so b may be the matrix being overwritten.
void multiplyRow(float r0, float r1, float r2, const Matrix3x3& b, float& o0, float& o1, float& o2) {
    o0 = r0 * b.m00 + r1 * b.m10 + r2 * b.m20;
    o1 = r0 * b.m01 + r1 * b.m11 + r2 * b.m21;
    o2 = r0 * b.m02 + r1 * b.m12 + r2 * b.m22;
}

} // namespace

Matrix3x3& Matrix3x3::operator*=(const Matrix3x3& b) {
    // Without the copy, squaring a matrix would multiply the second row by a first row already
    // overwritten.
    const Matrix3x3 right = b; // b may be *this
    multiplyRow(m00, m01, m02, right, m00, m01, m02);
    multiplyRow(m10, m11, m12, right, m10, m11, m12);
    multiplyRow(m20, m21, m22, right, m20, m21, m22);
    return *this;
}

float Matrix3x3::Determinant() const {
    return m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
}

void Matrix3x3::Invert() {
    const float d = Determinant();
    // The adjugate divided by the determinant. The arguments are computed before Set writes, so
    // they read the old values. Scale(2, 4) has determinant 8 and gives 4 / 8 = 0.5 and 2 / 8 =
    // 0.25 on the diagonal.
    Set((m11 * m22 - m12 * m21) / d, (m02 * m21 - m01 * m22) / d, (m01 * m12 - m02 * m11) / d,
        (m12 * m20 - m10 * m22) / d, (m00 * m22 - m02 * m20) / d, (m02 * m10 - m00 * m12) / d,
        (m10 * m21 - m11 * m20) / d, (m01 * m20 - m00 * m21) / d, (m00 * m11 - m01 * m10) / d);
}

Vector2 Matrix3x3::TransformPoint(const Vector2& p) const {
    // Treats the point as (x, y, 1) without dividing by a third coordinate: scale 2 followed by a
    // shift of (10, 0) takes (3, 4) to (16, 8).
    return Vector2(p.x * m00 + p.y * m10 + m20, p.x * m01 + p.y * m11 + m21);
}

Vector2 Matrix3x3::TransformVector(const Vector2& v) const {
    // Leaves out m20 and m21, so directions and sizes turn and scale but do not shift.
    return Vector2(v.x * m00 + v.y * m10, v.x * m01 + v.y * m11);
}

bool Matrix3x3::operator==(const Matrix3x3& o) const {
    // Exact comparison with no tolerance; a matrix containing NaN is not equal even to itself.
    return m00 == o.m00 && m01 == o.m01 && m02 == o.m02 && m10 == o.m10 && m11 == o.m11 && m12 == o.m12 &&
           m20 == o.m20 && m21 == o.m21 && m22 == o.m22;
}

void Matrix3x3::GetGlMatrix(float out[16]) const {
    // Each row becomes a GL column, which puts the translation at out[12] and out[13]. z passes
    // through unchanged, and the third column of this matrix is not used.
    const float gl[16] = {m00, m01, m02, 0, m10, m11, m12, 0, 0, 0, 1, 0, m20, m21, 0, 1};
    for (int i = 0; i < 16; ++i) out[i] = gl[i];
}
