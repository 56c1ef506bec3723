#pragma once
#include "libs/GuiSystem2/Vector2.h"

// A 2D affine transform for row vectors: a point maps to (x*m00 + y*m10 + m20, x*m01 + y*m11 + m21),
// and A * B applies A first.
class Matrix3x3 {
public:
    float m00, m01, m02;
    float m10, m11, m12;
    float m20, m21, m22;

    // Leaves the values unset (value-initialisation, as in a Property, gives zeros).
    Matrix3x3() = default;
    Matrix3x3(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22);

    void Set(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22);
    void Identity();
    // Counter-clockwise in y-up space, radians.
    void Rotation(float angle);
    void Scale(float sx, float sy);
    void Translation(float x, float y);
    void Translation(const Vector2& t) { Translation(t.x, t.y); }

    static Matrix3x3 CreateIdentity();
    static Matrix3x3 CreateRotation(float angle);
    static Matrix3x3 CreateScale(float sx, float sy);
    static Matrix3x3 CreateTranslation(float x, float y);
    static Matrix3x3 CreateTranslation(const Vector2& t) { return CreateTranslation(t.x, t.y); }

    void GetRow(int i, float& a, float& b, float& c) const;
    void Mult(const Matrix3x3& a, const Matrix3x3& b);
    Matrix3x3 operator*(const Matrix3x3& b) const;
    Matrix3x3& operator*=(const Matrix3x3& b);

    float Determinant() const;
    // A singular matrix gives infinite or undefined values.
    void Invert();

    Vector2 TransformPoint(const Vector2& p) const;
    void TransformPointRef(Vector2& p) const { p = TransformPoint(p); }
    Vector2 TransformVector(const Vector2& v) const;
    void TransformVectorRef(Vector2& v) const { v = TransformVector(v); }

    bool operator==(const Matrix3x3& o) const;
    bool operator!=(const Matrix3x3& o) const { return !(*this == o); }

    // Column-major 4x4 for GL.
    void GetGlMatrix(float out[16]) const;
};
