/*
 * Loads atlases into batch nodes, cuts sprites from them and frees them again. load() takes a
 * reference that drop() gives back, so each loaded batch needs one drop().
 */
#include "game/level/SheetBatch.h"

#include "game/core/UtilityController.h"
#include "runtime/engine/Node.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/SpriteBatch.h"
#include "runtime/engine/Texture.h"
#include "runtime/engine/TextureCache.h"

eng::SpriteBatch* SheetBatch::load(const std::string& file, eng::Node* parent, int z) {
    // The format is a default for later loads, so it comes before create().
    eng::TextureCache::get()->setDefaultAlphaFormat(eng::PixelFormat::RGBA8888);
    eng::SpriteBatch* batch = eng::SpriteBatch::create(file, kCapacity);
    if (!batch) {
        UtilityController::I()->writeWarning("SheetBatch::", "load", " atlas cannot be loaded: " + file);
        return nullptr;
    }
    batch->retain();
    if (parent) parent->addChild(batch, z);
    return batch;
}

void SheetBatch::drop(eng::SpriteBatch* batch) {
    if (!batch) return;
    eng::Texture* texture = batch->getTexture();
    // Leaving the parent and the cache may give up the last other references; this one keeps the
    // texture valid for remove().
    texture->retain();
    batch->removeFromParentAndCleanup(true);
    eng::TextureCache::get()->remove(texture);
    texture->release();
    batch->release();
}

eng::Sprite* SheetBatch::createSprite(eng::SpriteBatch* batch, const eng::Rect& rect, int z) {
    eng::Sprite* sprite = createLooseSprite(batch, rect);
    if (sprite) batch->addChild(sprite, z);
    return sprite;
}

eng::Sprite* SheetBatch::createLooseSprite(eng::SpriteBatch* batch, const eng::Rect& rect) {
    if (!batch) return nullptr;
    // The sprite shares the batch's texture but has no parent yet.
    return eng::Sprite::createWithTexture(batch->getTexture(), rect);
}

eng::Rect SheetBatch::row(const float (*table)[4], int rows, int frame) {
    // With 5 rows, frames 0 to 4 are read; -1 and 5 take this way out.
    if (frame < 0 || frame >= rows) return eng::Rect(0, 0, 1, 1);
    const float* r = table[frame];
    return eng::Rect(r[0], r[1], r[2], r[3]);
}

eng::Rect SheetBatch::scaled(const eng::Rect& r, float s) {
    return eng::Rect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}
