/*
 * Steps a scale animation update by update and compares it with a table, then checks when it stops
 * or plays once more.
 */
#include "libs/GuiSystem2/FunkyUniWobbleAnimator.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A damped spring from 0 towards 1: each step is 0.7 of the last one plus half the distance left.
// After 0.5 and 1.1 the step is 0.42 - 0.05 = 0.37, giving 1.47.
const std::vector<float> kPop = {0.5f, 1.1f, 1.47f, 1.494f, 1.2638f, 0.9708f, 0.7803f, 0.7568f, 0.8619f, 1.0046f};

void expectPop(FunkyUniWobbleAnimator& w) {
    for (size_t i = 0; i < kPop.size(); ++i) {
        w.update();
        EXPECT_NEAR(w.value, kPop[i], 1e-4f) << "update " << i + 1;
    }
}

TEST(FunkyUniWobbleAnimatorTest, PopsFromNothingWithAnOvershoot) {
    FunkyUniWobbleAnimator w;
    w.setup();
    expectPop(w);
    EXPECT_EQ(w.timer, -1);
    // A stale value that resetAndPlay must wipe out for the same curve to appear.
    w.value = 5;
    w.resetAndPlay(false);
    EXPECT_EQ(w.timer, 60);
    expectPop(w);
    EXPECT_NEAR(w.getScaleX(2.f), 2.f * 1.0046f, 1e-4f);
}

TEST(FunkyUniWobbleAnimatorTest, AReplayRestartsAtTheSixtiethUpdateOnce) {
    const struct {
        bool replay;
        bool restartsAt60;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replay);
        FunkyUniWobbleAnimator w;
        w.setup();
        w.resetAndPlay(c.replay);
        for (int i = 1; i < 60; ++i) w.update();
        w.update();
        if (c.restartsAt60) {
            // 0.5 is the first step of the curve, so the sixtieth update both restarts and moves.
            EXPECT_NEAR(w.value, 0.5f, 1e-6f);
            EXPECT_EQ(w.timer, 60);
            for (int i = 0; i < 60; ++i) w.update();
            EXPECT_EQ(w.timer, -1);
            const float settled = w.value;
            w.update();
            EXPECT_NEAR(w.value, settled, 1e-3f); // no third play
        } else {
            EXPECT_NEAR(w.value, 1.f, 1e-3f);
            EXPECT_EQ(w.timer, -1);
        }
    }
}

} // namespace
