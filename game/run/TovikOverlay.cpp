/*
 * Shows one sprite at the fish's centre, with frame, size, looped animation and spin taken from a
 * table by type. Each update applies the jump or dive displacement first, then the spring's scale
 * and the rotation. After goAway() the spring falls below zero, which marks the overlay as gone
 * for its controller to destroy.
 */
#include "game/run/TovikOverlay.h"

#include "game/level/AnimationController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "runtime/engine/Loop.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Sprite.h"

namespace {
struct Look {
    int frame;
    float scale;
    ANIMATIONS::ANITYPE animation;
    float spin;
};
// By type: shield, magnet, superstar.
const Look kLooks[] = {
    {5, 2.0f, ANIMATIONS::ANI_NONE, 0.f},
    {0, 4.0f, ANIMATIONS::ANI_MAGNET_OVERLAY, 0.f},
    {6, 2.0f, ANIMATIONS::ANI_NONE, -6.3f},
};
} // namespace

TovikOverlay::TovikOverlay(TYPE t, eng::Sprite* parent) : TovikOverlayAppearing(t) {
    const Look& look = kLooks[t <= SUPERSTAR ? t : SHIELD];
    spin = look.spin;
    sprite = addSprite(look.frame, parent);
    if (sprite) {
        sprite->setScale(look.scale);
        if (look.animation != ANIMATIONS::ANI_NONE) {
            eng::PlayFrames* play = eng::PlayFrames::create(AnimationController::I()->getAnimation(look.animation));
            if (play) sprite->startAction(eng::Loop::create(play));
        }
        FitToScreenController::I()->ajustPos(sprite, eng::Point(0.5f, 0.5f), parent);
        // Read after the fitting, because the displacement is added to this position and the
        // spring multiplies this scale.
        basePos = sprite->getPosition();
        baseScale = sprite->getScale();
    }
}

void TovikOverlay::onDestroy() {
    removeSprite(sprite);
    sprite = nullptr;
}

void TovikOverlay::update() {
    if (done() || !sprite) return;
    if (disp.update(sprite, basePos)) return;
    float scale = baseScale * appear.update();
    // A negative scale would draw the sprite mirrored, so the crossing is shown as 0.
    if (leaving && scale < 0.f) {
        gone = true;
        scale = 0.f;
    }
    sprite->setScale(scale);
    angle += spin;
    sprite->setRotation(angle);
}
