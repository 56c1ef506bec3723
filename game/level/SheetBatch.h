#pragma once
#include <string>

#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
class Sprite;
class SpriteBatch;
} // namespace eng

// What every texture sheet does with its batch nodes: loading an atlas into one, sprites on it
// or beside it, dropping it with its texture, and reading a frame table.
class SheetBatch {
public:
    static const int kCapacity = 150;

    // The batch node, retained by the caller's sheet and added to the parent at z; null when the
    // atlas cannot be loaded.
    static eng::SpriteBatch* load(const std::string& file, eng::Node* parent, int z);
    // The atlas file of a base name.
    static std::string fileName(const std::string& base, bool hd) { return base + (hd ? "_HD.png" : ".png"); }
    // Takes the node from its parent with cleanup, drops its texture from the cache, releases it.
    static void drop(eng::SpriteBatch* batch);
    static eng::Sprite* createSprite(eng::SpriteBatch* batch, const eng::Rect& rect, int z);
    static eng::Sprite* createLooseSprite(eng::SpriteBatch* batch, const eng::Rect& rect);

    // Row `frame` of a table of {x, y, width, height}; the one-pixel frame outside it.
    static eng::Rect row(const float (*table)[4], int rows, int frame);
    static eng::Rect scaled(const eng::Rect& r, float s);
};
