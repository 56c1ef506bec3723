/*
 * Turns UTF-8 text into code points and draws or measures them glyph by glyph with one FreeType
 * face. Measuring and painting both set size and narrowing on the shared face first, then step by
 * the same whole-pixel advances, so a measured width matches the painted one. Without a face, both
 * do nothing.
 */
#include "tools/assetgen/GlyphPainter.h"

#include <cstdio>

GlyphPainter::GlyphPainter(const std::string& fontFile) {
    if (FT_Init_FreeType(&library) != 0) return;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "assetgen: cannot open font %s\n", fontFile.c_str());
        face = nullptr;
    }
}

GlyphPainter::~GlyphPainter() {
    // The face goes first, because closing the library also destroys the faces it still holds.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
}

std::u32string GlyphPainter::decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A stray continuation byte or a sequence cut off by the end becomes one '?', and decoding
        // resumes at the next byte.
        if (extra < 0 || i + extra >= text.size()) {
            out += U'?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for C3 A9, C3 & 1F gives 3, then 3 << 6 | 29
        // gives E9.
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += code;
        i += extra + 1;
    }
    return out;
}

void GlyphPainter::prepare(int pixelSize, float width) {
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    // The transform narrows the outlines and their advances alike.
    FT_Matrix narrow = {static_cast<FT_Fixed>(width * 0x10000), 0, 0, 0x10000};
    FT_Set_Transform(face, &narrow, nullptr);
}

int GlyphPainter::measure(const std::string& text, int pixelSize, float width) {
    if (!face) return 0;
    prepare(pixelSize, width);
    int advance = 0;
    for (char32_t code : decodeUtf8(text))
        if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) == 0) advance += static_cast<int>(face->glyph->advance.x >> 6);
    return advance;
}

void GlyphPainter::paint(Canvas& canvas, const std::string& text, int pixelSize, int x, int baselineY, Rgba colour,
                         float width) {
    if (!face) return;
    prepare(pixelSize, width);
    for (char32_t code : decodeUtf8(text)) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        // bitmap_top counts upwards from the baseline while y grows downwards, hence the
        // subtraction: baseline 40 and top 12 start at row 28.
        canvas.blendMask(g->bitmap.buffer, static_cast<int>(g->bitmap.width), static_cast<int>(g->bitmap.rows),
                         g->bitmap.pitch, x + g->bitmap_left, baselineY - g->bitmap_top, colour);
        x += static_cast<int>(g->advance.x >> 6);
    }
}
