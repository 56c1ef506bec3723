/*
 * Checks the 3x3 transform against hand-worked numbers: points and vectors, products, inversion,
 * row access, the 16-float GL layout and equality. A point is multiplied from the left as a row
 * (x, y, 1), so in a product a * b the transform a acts first. Transformed points are compared
 * with the expected ones within 1e-5, while two routes to the same product must compare equal.
 */
#include "libs/GuiSystem2/Matrix3x3.h"

#include <cmath>
#include <gtest/gtest.h>

#include "libs/GuiSystem2/Property.h"

namespace {

const float kHalfPi = 1.5707964f;

struct PointCase {
    const char* what;
    Matrix3x3 m;
    Vector2 in;
    Vector2 point;  // TransformPoint
    Vector2 vector; // TransformVector: no translation
};

TEST(Matrix3x3Test, PointsAreRowVectorsWithTheTranslationInTheThirdRow) {
    // In the first case x = 1*1 + 1*3 + 5 = 9 and y = 1*2 + 1*4 + 6 = 12; the vector leaves out 5
    // and 6 and gives (4, 6). The mixed products show the order: translating first gives (1 + 5) *
    // 2 = 12, scaling first 1 * 2 + 5 = 7.
    const PointCase cases[] = {
        {"general", Matrix3x3(1, 2, 0, 3, 4, 0, 5, 6, 1), {1, 1}, {9, 12}, {4, 6}},
        {"identity", Matrix3x3::CreateIdentity(), {3, -2}, {3, -2}, {3, -2}},
        {"translation", Matrix3x3::CreateTranslation(5, -1), {1, 1}, {6, 0}, {1, 1}},
        {"translation by vector", Matrix3x3::CreateTranslation(Vector2(2, 3)), {0, 0}, {2, 3}, {0, 0}},
        {"scale", Matrix3x3::CreateScale(2, 3), {1, 1}, {2, 3}, {2, 3}},
        {"rotation", Matrix3x3::CreateRotation(kHalfPi), {1, 0}, {0, 1}, {0, 1}},
        {"translate then scale", Matrix3x3::CreateTranslation(5, 0) * Matrix3x3::CreateScale(2, 2), {1, 1}, {12, 2},
         {2, 2}},
        {"scale then translate", Matrix3x3::CreateScale(2, 2) * Matrix3x3::CreateTranslation(5, 0), {1, 1}, {7, 2},
         {2, 2}},
        {"rotate then translate", Matrix3x3::CreateRotation(kHalfPi) * Matrix3x3::CreateTranslation(10, 0), {1, 0},
         {10, 1}, {0, 1}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 p = c.m.TransformPoint(c.in), v = c.m.TransformVector(c.in);
        EXPECT_NEAR(p.x, c.point.x, 1e-5);
        EXPECT_NEAR(p.y, c.point.y, 1e-5);
        EXPECT_NEAR(v.x, c.vector.x, 1e-5);
        EXPECT_NEAR(v.y, c.vector.y, 1e-5);
        Vector2 byRef = c.in;
        c.m.TransformPointRef(byRef);
        EXPECT_EQ(byRef, p);
        byRef = c.in;
        c.m.TransformVectorRef(byRef);
        EXPECT_EQ(byRef, v);
    }
}

TEST(Matrix3x3Test, ProductsInPlaceAgreeWithTheOperator) {
    const Matrix3x3 a(1, 2, 0, 3, 4, 0, 5, 6, 1), b(0, 1, 0, -1, 0, 0, 2, 3, 1);
    Matrix3x3 inPlace = a;
    inPlace *= b;
    Matrix3x3 mult;
    mult.Mult(a, b);
    EXPECT_EQ(inPlace, a * b);
    EXPECT_EQ(mult, a * b);
    EXPECT_EQ(a * b, Matrix3x3(-2, 1, 0, -4, 3, 0, -4, 8, 1));
    Matrix3x3 squared = a;
    squared *= squared; // the right side is the matrix being overwritten
    EXPECT_EQ(squared, a * a);
}

TEST(Matrix3x3Test, InvertUndoesTheTransform) {
    Matrix3x3 m = Matrix3x3::CreateScale(2, 4) * Matrix3x3::CreateRotation(0.3f) * Matrix3x3::CreateTranslation(7, -3);
    // The scales multiply to 2 * 4 = 8; the rotation and the translation have determinant 1 each.
    EXPECT_NEAR(m.Determinant(), 8.f, 1e-5);
    const Vector2 moved = m.TransformPoint(Vector2(1.5f, -2.f));
    m.Invert();
    const Vector2 back = m.TransformPoint(moved);
    EXPECT_NEAR(back.x, 1.5f, 1e-5);
    EXPECT_NEAR(back.y, -2.f, 1e-5);
}

TEST(Matrix3x3Test, RowsAndTheGlLayout) {
    const Matrix3x3 m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    float a, b, c;
    m.GetRow(1, a, b, c);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 6);
    float gl[16];
    m.GetGlMatrix(gl);
    // Elements 12 to 15 carry the third row: 7 and 8 go in as the translation, while 9 is dropped
    // for a fixed 1. The third column's 3 and 6 are copied as they stand.
    const float expected[16] = {1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 1, 0, 7, 8, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(gl[i], expected[i]) << i;
}

TEST(Matrix3x3Test, EqualityIsExactAndAPropertyStartsAtZeros) {
    Matrix3x3 m = Matrix3x3::CreateIdentity();
    EXPECT_EQ(m, Matrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 1));
    // A difference this small would pass a comparison within the 1e-5 used above.
    m.m21 = 1e-7f;
    EXPECT_NE(m, Matrix3x3::CreateIdentity());
    int owner = 0;
    Property<int*, Matrix3x3> transform(&owner);
    // The default is the zero matrix, not the identity, so a transform that was not set yet would
    // collapse points to (0, 0).
    EXPECT_EQ(transform.Get(), Matrix3x3(0, 0, 0, 0, 0, 0, 0, 0, 0));
}

} // namespace
