#pragma once
#include <string>

#include "runtime/engine/Sprite.h"

// A sprite that shows a movable window of its texture, for a background that scrolls through its image.
class TileSprite : public eng::Sprite {
public:
    // Null when the image cannot be loaded.
    static TileSprite* create(const std::string& file);
    // Shows the window `rect` of the texture moved by `offset`; the sprite takes the window's size.
    void setWindow(const eng::Rect& rect, const eng::Point& offset);

private:
    TileSprite(eng::Texture* texture, const eng::Rect& rect) : eng::Sprite(texture, rect) {}
};
