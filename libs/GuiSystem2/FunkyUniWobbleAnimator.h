#pragma once

// A pop-in scale: a fixed spring toward 1 that restarts from 0 when played. A plain record that its
// owner embeds, calls setup() on before the first use, and steps once per frame.
class FunkyUniWobbleAnimator {
public:
    void setup();
    // Restarts from 0 for 60 frames; with replay it plays a second time afterwards.
    void resetAndPlay(bool replay);
    // Also steps while idle, so the value keeps settling.
    void update();
    float getScaleX(float base) const { return amplitude * (value / target * base); }

    // The values of setup(), so a record that was never set up is at rest too.
    float amplitude = 1.f;
    float damping = 0.7f;
    float target = 1.f;
    float velocity = 0.f;
    float value = 0.f;
    int timer = -1;
    bool replay = false;
};
