/*
 * Checks a Box's geometry: overlap, point containment, bounds under a matrix, interpolation and
 * equality. The tests share no state, and the first three walk a table of cases, so a new case is
 * one more row. Edges belong to the box, so switching a comparison from inclusive to exclusive
 * fails here.
 */
#include "libs/GuiSystem2/Box.h"

#include <gtest/gtest.h>

namespace {

// Sharing just the corner (10, 10) is a hit, while a left edge at 10.5 against a right edge at 10
// misses.
TEST(BoxTest, IntersectCountsTouchingEdges) {
    const Box a(0, 0, 10, 10);
    const struct {
        Box other;
        bool hit;
    } cases[] = {
        {{10, 10, 20, 20}, true}, {{5, 5, 6, 6}, true},     {{-5, -5, 50, 50}, true},   {{10.5f, 0, 20, 10}, false},
        {{-9, 0, -0.5f, 10}, false}, {{0, 11, 10, 20}, false}, {{0, -20, 10, -1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a.Intersect(c.other), c.hit) << c.other.left << "," << c.other.top;
        EXPECT_EQ(c.other.Intersect(a), c.hit);
    }
}

TEST(BoxTest, InsideIncludesAllFourEdges) {
    const Box b(0, 0, 10, 5);
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {{{0, 0}, true}, {{10, 5}, true}, {{10, 0}, true}, {{0, 5}, true},
                 {{5, 2}, true}, {{10.01f, 2}, false}, {{5, -0.01f}, false}, {{5, 5.01f}, false}};
    for (const auto& c : cases) EXPECT_EQ(b.Inside(c.p), c.inside) << c.p.x << "," << c.p.y;
}

// The mirror maps x from 1..2 to -1..-2, so the bounds must be sorted again to keep left below
// right.
TEST(BoxTest, FromMatrixGivesTheBoundsOfTheMappedCorners) {
    const struct {
        const char* what;
        Box in;
        Matrix3x3 m;
        Box out;
    } cases[] = {
        {"quarter turn", {0, 0, 2, 1}, Matrix3x3::CreateRotation(1.5707964f), {-1, 0, 0, 2}},
        {"translation", {0, 0, 2, 1}, Matrix3x3::CreateTranslation(3, 4), {3, 4, 5, 5}},
        {"mirror", {1, 1, 2, 3}, Matrix3x3::CreateScale(-1, 2), {-2, 2, -1, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Box b = c.in;
        b.FromMatrix(c.m);
        EXPECT_NEAR(b.left, c.out.left, 1e-6);
        EXPECT_NEAR(b.top, c.out.top, 1e-6);
        EXPECT_NEAR(b.right, c.out.right, 1e-6);
        EXPECT_NEAR(b.bottom, c.out.bottom, 1e-6);
        Box spanned;
        spanned.FromMatrix(Vector2(c.in.left, c.in.top), Vector2(c.in.right, c.in.bottom), c.m);
        // Both overloads must agree exactly, without the tolerance used above.
        EXPECT_EQ(spanned, b);
    }
}

TEST(BoxTest, InterpolateAndEquality) {
    const Box b(10, 20, 30, 60);
    // 10 + 0.5 * 20 = 20 across and 20 + 0.25 * 40 = 30 down.
    EXPECT_EQ(b.Interpolate(Vector2(0.5f, 0.25f)), Vector2(20, 30));
    EXPECT_EQ(b.Interpolate(Vector2(1, 1)), Vector2(30, 60));
    EXPECT_EQ(Box(), Box(0, 0, 0, 0));
    EXPECT_NE(b, Box(10, 20, 30, 60.0001f));
}

} // namespace
