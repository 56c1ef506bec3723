/*
 * Grows a ring from scale 0 while a cosine fades it, then reports done. An update in which the
 * displacement list runs out neither grows nor fades it.
 */
#include "game/run/TovikOverlayRing.h"

#include <cmath>

#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Sprite.h"

namespace {
const int kRingFrame = 51;
const float kPi = 3.14159265358979f;
} // namespace

TovikOverlayRing::TovikOverlayRing(TYPE t, eng::Sprite* parent, Growth g) : type(t), growth(g) {
    sprite = addSprite(kRingFrame, parent);
    if (!sprite) return;
    FitToScreenController::I()->ajustPos(sprite, eng::Point(0.5f, 0.5f), parent);
    basePos = sprite->getPosition();
    sprite->setScale(0.f);
}

void TovikOverlayRing::onDestroy() {
    removeSprite(sprite);
    sprite = nullptr;
}

void TovikOverlayRing::update() {
    if (finished || !sprite) return;
    if (disp.update(sprite, basePos)) return;
    fadeAngle += 0.1f;
    // The angle is 3.1 on the 31st step and 3.2, past pi, on the 32nd, which ends the ring.
    if (fadeAngle < kPi) {
        sprite->setOpacity(static_cast<unsigned char>((std::cos(fadeAngle) + 1.f) * 0.5f * 255.f));
    } else {
        finished = true;
        sprite->setOpacity(0);
    }
    // With add 0.1 and factor 1.04 the scale goes 0, 0.104, 0.212; without add it would stay 0.
    scale = (scale + growth.add) * growth.factor;
    sprite->setScale(scale);
}
