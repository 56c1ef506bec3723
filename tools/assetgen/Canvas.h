#pragma once
#include <cstdint>
#include <string>

#include "runtime/engine/Image.h"

class GlyphPainter;

struct Rgba {
    uint8_t r, g, b, a;
};

// A drawing surface for the generated art: rectangles, frames and text, saved as PNG.
class Canvas {
public:
    Canvas(int width, int height, Rgba background);

    void fillRect(int x, int y, int w, int h, Rgba colour);
    void strokeRect(int x, int y, int w, int h, int thickness, Rgba colour);
    // Centres the text inside the rectangle as large as it fits, its capitals as high as the rectangle allows, on
    // two lines where that makes it larger.
    void drawLabel(GlyphPainter& painter, const std::string& text, int x, int y, int w, int h, Rgba colour);
    // Lays the colour at the opacity (0..255) over the pixel.
    void blend(int x, int y, Rgba colour, int alpha);
    // Blends a coverage mask (0..255) in the colour at (x, y).
    void blendMask(const uint8_t* mask, int maskW, int maskH, int pitch, int x, int y, Rgba colour);
    bool save(const std::string& path) const;

    eng::Image& image() { return img; }

private:
    eng::Image img;
};
