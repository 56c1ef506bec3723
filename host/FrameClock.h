#pragma once
#include <chrono>
#include <functional>

// The seconds each frame stands for. Headless and in replays every frame is exactly 1/60 s, so a run
// replays from its input; in a window a frame lasts what it took, at least 1/60 s: a frame that came
// sooner is waited out (a display without vsync would otherwise run the game too fast).
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    // Where the time comes from and how a wait is made; the steady clock and a sleep for what is left empty.
    struct Time {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> waitUntil;
    };
    // `measured`: the frames take their real time; `paced`: frames sooner than 1/60 s are waited out.
    FrameClock(bool measured, bool paced) : FrameClock(measured, paced, Time()) {}
    FrameClock(bool measured, bool paced, Time time);

    // Called as a frame begins: its seconds, after the wait when paced.
    float next();
    // After a pause (the background) the time away is no frame's.
    void restart() { started = false; }

    static constexpr float kStep = 1.f / 60.f;
    // A longer stall counts as this much, so the game never leaps ahead by seconds at once.
    static constexpr float kLongest = 0.1f;

private:
    bool measured;
    bool paced;
    Time time;
    bool started = false;
    Clock::time_point last;
};
