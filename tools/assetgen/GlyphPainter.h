#pragma once
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "tools/assetgen/Canvas.h"

// Renders UTF-8 text with one FreeType face.
class GlyphPainter {
public:
    explicit GlyphPainter(const std::string& fontFile);
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    bool ok() const { return face != nullptr; }
    FT_Face ftFace() { return face; }
    // Advance width in pixels of the text at a pixel size, its glyphs narrowed to a share of the face's width.
    int measure(const std::string& text, int pixelSize, float width = 1.f);
    // Paints with the baseline at y.
    void paint(Canvas& canvas, const std::string& text, int pixelSize, int x, int baselineY, Rgba colour,
               float width = 1.f);

    static std::u32string decodeUtf8(const std::string& text);

private:
    // Sets the size and the narrowing for the glyphs loaded next.
    void prepare(int pixelSize, float width);

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};
