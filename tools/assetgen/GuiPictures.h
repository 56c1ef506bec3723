#pragma once
#include <string>

#include "tools/assetgen/Canvas.h"

class GlyphPainter;

// The stand-in look of a GUI sprite, chosen by its name: a rounded button with its caption, a framed panel
// with a see-through middle, a small drawn icon (star, medal, lock, arrow, tick, cross, lamp), a picture of
// the fish or of a power-up, or a plain tile. Each keeps the sprite's own colour over most of it.
class GuiPictures {
public:
    static void paint(Canvas& canvas, GlyphPainter& font, const std::string& name, int x, int y, int w, int h,
                      Rgba colour);
    // The caption a button shows; empty for a sprite that is no button.
    static std::string caption(const std::string& name);
};
