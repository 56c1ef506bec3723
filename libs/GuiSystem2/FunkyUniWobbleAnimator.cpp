/*
 * Steps a damped spring and a frame countdown together; the countdown affects the spring only by
 * starting a requested replay.
 */
#include "libs/GuiSystem2/FunkyUniWobbleAnimator.h"

namespace {
const int kPlayFrames = 60;
} // namespace

void FunkyUniWobbleAnimator::setup() {
    value = 0.f;
    velocity = 0.f;
    target = 1.f;
    damping = 0.7f;
    amplitude = 1.f;
    timer = -1;
    replay = false;
}

void FunkyUniWobbleAnimator::resetAndPlay(bool again) {
    setup();
    timer = kPlayFrames;
    replay = again;
}

void FunkyUniWobbleAnimator::update() {
    if (timer > 0) --timer;
    if (timer <= 0) {
        timer = -1;
        if (replay) resetAndPlay(false);
    }
    // From 0 the value goes to 0.5, then to 1.1: the damped velocity 0.35 plus 0.25 carries it
    // past the target.
    velocity = velocity + (target - value) / 2.f;
    value = value + velocity;
    velocity = velocity * damping;
}
