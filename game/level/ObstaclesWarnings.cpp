/*
 * Hangs the warning icons under one holder sprite, which gives them their shared height on the
 * screen.
 */
#include "game/level/ObstaclesWarnings.h"

#include "game/core/Globals.h"
#include "game/level/TextureSheet_obstacles.h"
#include "runtime/engine/Sprite.h"

ObstaclesWarnings::ObstaclesWarnings() {
    holder = TextureSheet_obstacles::I()->createSprite(TextureSheet_obstacles::SHEET_SCREENSPACE,
                                                       TextureSheet_obstacles::kEmptyFrame, kHolderZ);
    if (!holder) return;
    holder->retain();
    // The holder stays at x = 0, so an icon can use its obstacle's screen x directly.
    holder->setPosition(0.f, 0.9f * Globals::I()->getScreenHeight());
}

ObstaclesWarnings::~ObstaclesWarnings() {
    if (!holder) return;
    holder->removeFromParentAndCleanup(true);
    holder->release();
}

// No list of warnings is kept, so deleting the result is up to the caller. Without a holder the
// warning exists but has no parent.
ObstaclesWarning* ObstaclesWarnings::createWarning(ObstaclesWarning::TYPE icon) {
    ObstaclesWarning* warning = new ObstaclesWarning(icon);
    if (holder && warning->getSprite()) holder->addChild(warning->getSprite());
    return warning;
}
