/*
 * Steps the spring by hand and compares its positions with worked sequences. Each update first
 * changes the speed by the pull towards the rest and by the damping, then moves the position by
 * the new speed.
 */
#include "libs/GuiSystem2/SpringAnimator.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<float> steps(SpringAnimator& spring, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(spring.update());
    return out;
}

void expectSequence(const std::vector<float>& actual, const std::vector<float>& expected, float tolerance) {
    // Returns before the loop, which would read past the end if actual were the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "update " << i + 1;
}

TEST(SpringAnimatorTest, AMovedRestGlidesAndOvershoots) {
    SpringAnimator spring(1, 1, 0.5f, 0.5f);
    spring.setRestPos(1.05f);
    // The first speed is 0.5 * 0.05 = 0.025, the second 0.025 + 0.0125 - 0.0125 = 0.025.
    expectSequence(steps(spring, 8), {1.025f, 1.05f, 1.0625f, 1.0625f, 1.0563f, 1.05f, 1.0469f, 1.0469f}, 1e-4f);
    const float next = spring.update();
    EXPECT_EQ(spring.getVal(), next);
}

TEST(SpringAnimatorTest, AKickBouncesAboutTheRest) {
    SpringAnimator spring(1, 1, 0.5f, 0.5f);
    spring.setSpringVel(0.1f);
    // v = 0.1 - 0.5 * 0 - 0.05 = 0.05; then v = 0.05 - 0.025 - 0.025 = 0; then v = -0.025 ...
    expectSequence(steps(spring, 3), {1.05f, 1.05f, 1.025f}, 1e-6f);
    // This is 2 above the rest of 1: the speed becomes -0.5 * 2 = -1, so 3 goes to 2.
    spring.setCurPos(3);
    spring.setSpringVel(0);
    EXPECT_NEAR(spring.update(), 2.f, 1e-6f);
}

} // namespace
