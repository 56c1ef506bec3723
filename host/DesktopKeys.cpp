/*
 * Turns presses and releases of named keys into input events. A key is known by its index in one
 * table, whether it was found by name or by key code. press() emits a back event at once but only
 * records a tilt key in the held list; sample(), meant to run once a frame after the presses and
 * releases, turns that list into a tilt event.
 */
#include "host/DesktopKeys.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>

namespace {

// The tilt a held key gives, as the self-player tilts at most; 0 for the back key.
const float kTilt = 0.5f;

struct Key {
    const char* name;
    int keycode;
    float tilt;
};

const Key kKeys[] = {
    {"left", SDLK_LEFT, -kTilt}, {"right", SDLK_RIGHT, kTilt},    {"a", SDLK_a, -kTilt},
    {"d", SDLK_d, kTilt},        {"escape", SDLK_ESCAPE, 0.f}, {"backspace", SDLK_BACKSPACE, 0.f},
};
const int kKeyCount = static_cast<int>(sizeof kKeys / sizeof kKeys[0]);

} // namespace

int DesktopKeys::indexOfName(const std::string& name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (name == kKeys[i].name) return i;
    return -1;
}

std::string DesktopKeys::names() {
    std::string list;
    for (const Key& key : kKeys) list += (list.empty() ? "" : ", ") + std::string(key.name);
    return list;
}

int DesktopKeys::indexOfKeycode(int keycode) {
    for (int i = 0; i < kKeyCount; ++i)
        if (keycode == kKeys[i].keycode) return i;
    return -1;
}

int DesktopKeys::keycodeAt(int index) { return index >= 0 && index < kKeyCount ? kKeys[index].keycode : 0; }

void DesktopKeys::press(int index, long frame, std::vector<InputScript::Event>* out) {
    if (index < 0 || index >= kKeyCount) return;
    if (kKeys[index].tilt == 0.f) {
        out->push_back({frame, InputScript::Back, 0, 0.f, 0.f});
        return;
    }
    // A repeated press of a held key adds nothing, so one release always lets it go.
    if (std::find(held.begin(), held.end(), index) == held.end()) held.push_back(index);
}

void DesktopKeys::release(int index) { held.erase(std::remove(held.begin(), held.end(), index), held.end()); }

float DesktopKeys::tilt() const {
    float sum = 0.f;
    for (int index : held) sum += kKeys[index].tilt;
    // Left and A together sum to -1 and give -0.5; Left and Right cancel to 0.
    return std::clamp(sum, -kTilt, kTilt);
}

void DesktopKeys::sample(long frame, std::vector<InputScript::Event>* out) {
    const float now = tilt();
    // After a release, lastSent is still nonzero, so one level sample goes out before this falls
    // silent.
    if (now == 0.f && lastSent == 0.f) return;
    out->push_back({frame, InputScript::Tilt, 0, now, 0.f});
    lastSent = now;
}
