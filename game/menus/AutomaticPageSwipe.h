#pragma once
#include "game/core/Singleton.h"

// Turns the page strip by one page without a finger, eased over 15 updates. It lives for the process.
class AutomaticPageSwipe : public Singleton<AutomaticPageSwipe> {
public:
    AutomaticPageSwipe();

    // Ignored while a turn runs.
    void request_swipe_right() { request(-1.f); }
    void request_swipe_left() { request(1.f); }
    bool active() const { return state != 0; }
    void update();

private:
    void request(float target);

    int state;
    float phase;
    float from;
    float to;
};
