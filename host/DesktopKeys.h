#pragma once
#include <string>
#include <vector>

#include "host/InputScript.h"

// The keys of a desktop that stand for the phone's: Left/Right and A/D tilt the device while held,
// Escape and Backspace are its back key. A key is named in input scripts and has its SDL key code in a
// window; both reach the game through here, so a script plays the same in a window and headless.
class DesktopKeys {
public:
    // The key's place in the table, or -1.
    static int indexOfName(const std::string& name);
    // Every key's name, as "left, right, ...".
    static std::string names();
    static int indexOfKeycode(int keycode);
    static int keycodeAt(int index);

    // The events a press or a release gives now (the back key on a press).
    void press(int index, long frame, std::vector<InputScript::Event>* out);
    void release(int index);
    // The accelerometer sample of this frame: one every frame while a tilt key is held, then one level
    // sample when the last is let go, as a phone streams them while it is tilted.
    void sample(long frame, std::vector<InputScript::Event>* out);

private:
    float tilt() const;

    std::vector<int> held;
    float lastSent = 0.f;
};
