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
    // Advance width in pixels of the text at a pixel size.
    int measure(const std::string& text, int pixelSize);
    // Paints with the baseline at y.
    void paint(Canvas& canvas, const std::string& text, int pixelSize, int x, int baselineY, Rgba colour);

    static std::u32string decodeUtf8(const std::string& text);

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};
