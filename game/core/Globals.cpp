/*
 * Creates the single instance on first use and answers questions about the screen from the window
 * size read once in the constructor. Derived measures are computed on first request and then kept
 * in function-level statics, which belong to the program and not to the instance: a Globals made
 * later gets the values of the first.
 */
#include "game/core/Globals.h"

#include "game/core/InstanceWatch.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Touch.h"
#include "runtime/system/LaunchValue.h"

Globals* Globals::instance = nullptr;

Globals* Globals::I() {
    if (!instance) new Globals();
    return instance;
}

Globals::Globals() {
    instance = this; // published before the accessor is asked below
    InstanceWatch::made(this);
    screenSize = eng::Director::get()->getWinSize();
    // The accessor returns this very object because instance is already set; otherwise it would
    // construct another Globals without end.
    Globals::I()->setIsHd(true);
    ntf_flurryVideoActive(false);
}

Globals::~Globals() {
    if (instance == this) instance = nullptr;
    InstanceWatch::gone(this);
}

// The cached values below are kept for the launch on purpose: the surface never changes size.
float Globals::getScreenWH() {
    static sys::LaunchValue<float> wh;
    // The mean of the two sides: 1920 by 1080 gives 1500.
    return wh.get([&] { return (screenSize.width + screenSize.height) / 2.f; });
}

eng::Point Globals::getScreenCenter() {
    static sys::LaunchValue<eng::Point> centre;
    return centre.get([this] { return eng::Point(screenSize.width / 2.f, screenSize.height / 2.f); });
}

Vector2 Globals::getDefaultResolution() {
    static sys::LaunchValue<Vector2> resolution;
    return resolution.get([this] { return Vector2(screenSize.width, screenSize.height); });
}

Vector2 Globals::getOneLineOfTextSize() { return Vector2(screenSize.width, screenSize.height * 0.1f); }

float Globals::getZeroDelta() {
    static sys::LaunchValue<float> delta;
    // One percent of the width, so 19.2 on a screen 1920 wide.
    return delta.get([&] { return 0.01f * screenSize.width; });
}

eng::Point Globals::convertTouchToScreenCoords(eng::Touch* touch) {
    static sys::LaunchValue<float> ratioXKept;
    // Both operands are the same field, so for a non-zero size the ratio is 1 and the touch keeps
    // its location.
    const float ratioX = ratioXKept.get([&] { return screenSize.width / getScreenWidth(); });
    static sys::LaunchValue<float> ratioYKept;
    const float ratioY = ratioYKept.get([&] { return screenSize.height / getScreenHeight(); });
    const eng::Point p = touch->getLocation();
    return eng::Point(p.x * ratioX, p.y * ratioY);
}

void Globals::setIsHd(bool) {
    hd = true;
    tileSize = 64.f;
}

bool Globals::getLoadSoundHack() {
    const bool was = loadSoundHack;
    loadSoundHack = false;
    return was;
}

void Globals::ntf_flurryVideoActive(bool active) { flurryVideoActiveEvent(active); }
