/*
 * Checks curve and angle functions at points where the result can be worked out by hand, such as
 * ends, midpoints and peaks of a swing. Interpolator evaluates the Hermite curve with stored
 * parameters, so its presets are checked as such curves.
 */
#include "libs/GuiSystem2/TransitionHelper.h"

#include <cmath>
#include <gtest/gtest.h>

#include "libs/GuiSystem2/Interpolator.h"

namespace {

TEST(TransitionHelperTest, HermiteHitsItsEndsForAnyTangents) {
    const struct {
        float from, to, before, after, tension, bias;
    } cases[] = {{0, 1, 0, 1, 0, 0}, {2, -3, 40, -7, 0.5f, 0.3f}, {5, 5, 0, 0, -1, -1}, {-1, 4, 4, 9, 1, 0}};
    // At 0 and 1 the weights of both tangents are zero, so the outer points, tension and bias
    // cannot matter there.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(TransitionHelper::HermiteInterpolate(0, c.from, c.to, c.before, c.after, c.tension, c.bias),
                        c.from);
        EXPECT_FLOAT_EQ(TransitionHelper::HermiteInterpolate(1, c.from, c.to, c.before, c.after, c.tension, c.bias),
                        c.to);
    }
    // Flat outer points give a plain smooth step.
    EXPECT_FLOAT_EQ(TransitionHelper::HermiteInterpolate(0.5f, 0, 1, 0, 1, 0, 0), 0.5f);
}

TEST(TransitionHelperTest, PresetsAreHermiteCurves) {
    EXPECT_FLOAT_EQ(Interpolator::Ease().Interpolate(0.5f), 0.5f);
    // The end tangent of EaseIn is flat, the start tangent of EaseOut too.
    EXPECT_FLOAT_EQ(Interpolator::EaseIn().Interpolate(0.5f), 0.5625f);
    // At 0.5 the ends average to 0.5 and the tangents weigh +0.125 and -0.125: a start of 0 and an
    // end of 0.5 give 0.5 - 0.0625 = 0.4375.
    EXPECT_FLOAT_EQ(Interpolator::EaseOut().Interpolate(0.5f), 0.4375f);
    EXPECT_FLOAT_EQ(Interpolator().Interpolate(0.7f), -0.0525f);
    EXPECT_FLOAT_EQ(Interpolator(3, 9, 3, 9, 0, 0).Interpolate(1), 9.f);
}

TEST(TransitionHelperTest, ShakesAndElasticEases) {
    EXPECT_EQ(TransitionHelper::punch(5, 0), 0.f);
    EXPECT_EQ(TransitionHelper::punch(5, 1), 0.f);
    // The expected value is the decay alone, 2^(-10 * 0.075), because the swing is at its full 1
    // here.
    EXPECT_NEAR(TransitionHelper::punch(1, 0.075f), std::pow(2.f, -0.75f), 1e-5);
    EXPECT_EQ(TransitionHelper::easeOutElastic(2, 7, 0), 2.f);
    EXPECT_EQ(TransitionHelper::easeOutElastic(2, 7, 1), 7.f);
    // Here the swing passes through zero, so the curve already stands at its end value.
    EXPECT_NEAR(TransitionHelper::easeOutElastic(0, 1, 0.075f), 1.f, 1e-6);
    EXPECT_EQ(TransitionHelper::easeInElastic(2, 7, 0), 2.f);
    EXPECT_EQ(TransitionHelper::easeInElastic(2, 7, 1), 7.f);
}

TEST(TransitionHelperTest, CalcAngleWrapsOnce) {
    const struct {
        float a, b, expected;
    } cases[] = {
        {0.1f, 6.2f, 6.1f - 6.2831855f}, {0, 1, 1}, {1, 0, -1}, {6.2f, 0.1f, 6.2831855f - 6.1f}, {0, 3.1415927f, -3.1415927f},
        {0, 10, 10 - 6.2831855f}, // one wrap only: still above pi
    };
    // From 0.1 to 6.2 is 6.1, more than pi, so a full turn comes off and leaves about -0.183. A
    // difference of 3.1415927 wraps too and comes out negative.
    for (const auto& c : cases) EXPECT_NEAR(TransitionHelper::CalcAngle(c.a, c.b), c.expected, 1e-5) << c.a << " " << c.b;
}

} // namespace
