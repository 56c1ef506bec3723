/*
 * Builds a glove and an arm under an empty holder sprite. The holder carries the appear scale and
 * the displacement, while the arm alone takes the stretch, so the glove is moved to the arm's end
 * without being distorted.
 */
#include "game/run/TovikOverlay_destructive.h"

#include "game/level/TextureSheet_tovik.h"
#include "runtime/engine/Sprite.h"

namespace {
const int kArmFrame = 13;
const int kGloveFrame = 12;
} // namespace

TovikOverlay_destructive::TovikOverlay_destructive(eng::Sprite* parent)
    : TovikOverlayAppearing(DESTRUCTIVE),
      // Undamped: the arm keeps pulsing between 0.9 and 1.1.
      stretch(1.f, 0.9f, 0.05f, 0.f), punch(1.f, 1.f, 0.05f, 0.1f) {
    holder = addSprite(TextureSheet_tovik::kEmptyFrame, parent);
    arm = addSprite(kArmFrame, holder);
    glove = addSprite(kGloveFrame, holder);
    if (!holder || !arm || !glove) return;
    // Fixed at its lower edge, the arm stretches only at the end where the glove sits.
    arm->setAnchorPoint(eng::Point(0.5f, 0.f));
    glove->setAnchorPoint(eng::Point(0.5f, 0.5f));
    armHeight = arm->getTextureRect().size.height;
    basePos = eng::Point(0, 0.1f * armHeight);
    holder->setPosition(basePos);
    baseScale = holder->getScale();
    placeGlove();
}

void TovikOverlay_destructive::onDestroy() {
    removeSprite(glove);
    removeSprite(arm);
    removeSprite(holder);
    glove = arm = holder = nullptr;
}

void TovikOverlay_destructive::placeGlove() {
    // Must follow every change of the arm's scale: a height of 100 at scale 0.9 puts the glove at
    // 90.
    glove->setPosition(glove->getPosition().x, armHeight * arm->getScaleY());
}

void TovikOverlay_destructive::update() {
    if (done() || !glove) return;
    if (disp.update(holder, basePos)) return;
    const float grow = appear.update();
    // Just after a hit punch is near 0.25, so the arm is about a quarter of its pulsing length.
    arm->setScaleY(punch.update() * stretch.update());
    holder->setScale(baseScale * grow);
    placeGlove();
    if (leaving && holder->getScale() < 0.f) gone = true;
}
