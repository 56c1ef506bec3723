#include "game/core/Globals.h"

#include "runtime/engine/Director.h"
#include "runtime/engine/Touch.h"

Globals* Globals::instance = nullptr;

Globals* Globals::I() {
    if (!instance) new Globals();
    return instance;
}

Globals::Globals() {
    instance = this; // published before the accessor is asked below
    screenSize = eng::Director::get()->getWinSize();
    Globals::I()->setIsHd(true);
    ntf_flurryVideoActive(false);
}

Globals::~Globals() {
    if (instance == this) instance = nullptr;
}

// The cached values below are process-wide on purpose: the surface never changes size.
float Globals::getScreenWH() {
    static const float wh = (screenSize.width + screenSize.height) / 2.f;
    return wh;
}

eng::Point Globals::getScreenCenter() {
    static const eng::Point centre(screenSize.width / 2.f, screenSize.height / 2.f);
    return centre;
}

Vector2 Globals::getDefaultResolution() {
    static const Vector2 resolution(screenSize.width, screenSize.height);
    return resolution;
}

Vector2 Globals::getOneLineOfTextSize() { return Vector2(screenSize.width, screenSize.height * 0.1f); }

float Globals::getZeroDelta() {
    static const float delta = 0.01f * screenSize.width;
    return delta;
}

eng::Point Globals::convertTouchToScreenCoords(eng::Touch* touch) {
    static const float ratioX = screenSize.width / getScreenWidth();
    static const float ratioY = screenSize.height / getScreenHeight();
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
