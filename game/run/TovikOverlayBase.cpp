/*
 * Pairs each sprite's retain with a release: one removeSprite() per addSprite(). Null is accepted,
 * so an overlay whose sprite could not be created can still be destroyed.
 */
#include "game/run/TovikOverlayBase.h"

#include "game/level/TextureSheet_tovik.h"
#include "runtime/engine/Sprite.h"

eng::Sprite* TovikOverlayBase::addSprite(int frame, eng::Sprite* parent) {
    eng::Sprite* s = TextureSheet_tovik::I()->createSpriteDontAddToSheet(frame);
    if (!s) return nullptr;
    s->retain();
    if (parent) parent->addChild(s);
    return s;
}

void TovikOverlayBase::removeSprite(eng::Sprite* sprite) {
    if (!sprite) return;
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
}
