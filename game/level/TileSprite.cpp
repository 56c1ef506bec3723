/*
 * Starts with a window over the whole image and later moves that window across the texture.
 */
#include "game/level/TileSprite.h"

#include "runtime/engine/Texture.h"
#include "runtime/engine/TextureCache.h"

TileSprite* TileSprite::create(const std::string& file) {
    eng::Texture* texture = eng::TextureCache::get()->load(file);
    if (!texture) return nullptr;
    const eng::Size size = texture->contentSize();
    TileSprite* sprite = new TileSprite(texture, eng::Rect(0, 0, size.width, size.height));
    sprite->autorelease();
    return sprite;
}

// A 100 by 50 window at (0, 0) with offset (0, 30) starts at (0, 30).
void TileSprite::setWindow(const eng::Rect& rect, const eng::Point& offset) {
    setTextureRect(eng::Rect(rect.origin.x + offset.x, rect.origin.y + offset.y, rect.size.width, rect.size.height));
}
