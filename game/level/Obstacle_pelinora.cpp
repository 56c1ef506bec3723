/*
 * Holds the sprite handling shared by the chaser's encounters and reports her coming and going to
 * the single-instance controller. The constructor reports the arrival and removeChaser the
 * departure, so a derived class must call removeChaser once when it is destroyed.
 */
#include "game/level/Obstacle_pelinora.h"

#include "game/core/Globals.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/level/SpriteAnimator.h"
#include "game/level/TextureSheet_pelinora.h"
#include "runtime/engine/Sprite.h"

Obstacle_pelinora::Obstacle_pelinora(const eng::Point& anchor, const char* n)
    : sprite(TextureSheet_pelinora::I()->createSprite(TextureSheet_pelinora::kEmptyFrame, 0)), name(n) {
    if (sprite) sprite->setAnchorPoint(anchor);
    OnlyOneInstanceController::I()->ntf_pelinora_created();
}

eng::Point Obstacle_pelinora::getPos() { return sprite ? sprite->getPosition() : eng::Point(); }

void Obstacle_pelinora::pauseAnimations() {
    if (sprite) sprite->pauseSchedulerAndActions();
}

void Obstacle_pelinora::resumeAnimations() {
    if (sprite) sprite->resumeSchedulerAndActions();
}

void Obstacle_pelinora::runAnimation(ANIMATIONS::ANITYPE a) {
    if (a == animation) return;
    // Recorded before the start, so a repeated request does not restart a running animation, not
    // even one that plays once.
    animation = a;
    startAnimation(a);
}

void Obstacle_pelinora::startAnimation(ANIMATIONS::ANITYPE a) { SpriteAnimator::loop(sprite, a); }

void Obstacle_pelinora::removeChaser() {
    if (sprite) sprite->removeFromParentAndCleanup(true);
    // Cleared so that the sprite checks in the other methods skip it from here on.
    sprite = nullptr;
    OnlyOneInstanceController::I()->ntf_pelinora_deleted();
}

float Obstacle_pelinora::tiles(float n) { return n * Globals::I()->getTileSize(); }
