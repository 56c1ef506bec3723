#include "tools/assetgen/BitmapFontMaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "tools/assetgen/GlyphPainter.h"
#include "tools/assetgen/ShelfPacker.h"
#include "tools/assetgen/XmlText.h"

namespace {

const int kPageWidth = 1024;
const int kGap = 2;
const Rgba kFill = {255, 255, 255, 255};
const Rgba kStroke = {40, 28, 16, 255};

// Latin-1 and the punctuation, currency and letters of Windows' western code page; not U+FFFD, so that a
// broken text shows as missing glyphs.
std::vector<char32_t> charset() {
    std::vector<char32_t> codes;
    for (char32_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
    const char32_t extra[] = {0x152,  0x153,  0x160,  0x161,  0x178,  0x17D,  0x17E,  0x192,  0x2C6,
                              0x2DC,  0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
                              0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122};
    codes.insert(codes.end(), std::begin(extra), std::end(extra));
    return codes;
}

// One rendered glyph: coverage masks of its fill and of its outline, in a cell padded by the stroke.
struct Glyph {
    char32_t code = 0;
    int w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int x = 0, y = 0; // on the page
    std::vector<uint8_t> fill, outline;
};

std::vector<uint8_t> dilate(const std::vector<uint8_t>& mask, int w, int h, int radius) {
    std::vector<uint8_t> out(mask.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (dx * dx + dy * dy > radius * radius || sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    best = std::max(best, mask[static_cast<size_t>(sy * w + sx)]);
                }
            out[static_cast<size_t>(y * w + x)] = best;
        }
    return out;
}

bool isDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

bool render(FT_Face face, char32_t code, int base, const BitmapFontMaker::Style& style, Glyph* g) {
    const int stroke = style.stroke;
    // The transform narrows the outline and its advance alike.
    const float width = isDigit(code) ? style.digitWidth : style.letterWidth;
    FT_Matrix narrow = {static_cast<FT_Fixed>(width * 0x10000), 0, 0, 0x10000};
    FT_Set_Transform(face, &narrow, nullptr);
    const bool loaded = FT_Get_Char_Index(face, code) != 0 && FT_Load_Char(face, code, FT_LOAD_RENDER) == 0;
    FT_Set_Transform(face, nullptr, nullptr);
    if (!loaded) return false;
    const FT_GlyphSlot slot = face->glyph;
    const int bw = static_cast<int>(slot->bitmap.width), bh = static_cast<int>(slot->bitmap.rows);
    g->code = code;
    // Neighbouring outlines meet rather than stand apart: twice the stroke read as letter-spaced words.
    g->xadvance = static_cast<int>(slot->advance.x >> 6) + stroke;
    if (bw == 0 || bh == 0) return true; // a space: an advance only
    g->w = bw + 2 * stroke;
    g->h = bh + 2 * stroke;
    g->xoffset = slot->bitmap_left;
    g->yoffset = base - slot->bitmap_top - stroke;
    g->fill.assign(static_cast<size_t>(g->w * g->h), 0);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            g->fill[static_cast<size_t>((y + stroke) * g->w + x + stroke)] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    if (stroke > 0) g->outline = dilate(g->fill, g->w, g->h, stroke);
    return true;
}

// The cell grown to span the rows from `top` to `bottom` (counted from the line's top), the glyph at its place in
// it.
void padToBand(Glyph& g, int top, int bottom) {
    const int h = bottom - top, shift = g.yoffset - top;
    if (g.w == 0 || shift < 0 || shift + g.h > h) return;
    const auto grow = [&](const std::vector<uint8_t>& mask) {
        std::vector<uint8_t> out(static_cast<size_t>(g.w * h), 0);
        std::copy(mask.begin(), mask.end(), out.begin() + static_cast<std::ptrdiff_t>(shift * g.w));
        return out;
    };
    g.fill = grow(g.fill);
    if (!g.outline.empty()) g.outline = grow(g.outline);
    g.h = h;
    g.yoffset = top;
}

// The digits share one cell, so that a number fitted to a box stands as high whatever its digits: the line and the
// margin round it, or with no margin the rows any digit covers; and the rows asked for below it.
void padDigits(std::vector<Glyph>& glyphs, int lineHeight, const BitmapFontMaker::Style& style) {
    int top = -style.margin, bottom = lineHeight + style.margin;
    if (style.margin == 0) {
        top = lineHeight, bottom = 0;
        for (const Glyph& g : glyphs)
            if (isDigit(g.code)) top = std::min(top, g.yoffset), bottom = std::max(bottom, g.yoffset + g.h);
    }
    for (Glyph& g : glyphs)
        if (isDigit(g.code)) padToBand(g, top, bottom + style.marginBelow);
}

void paint(eng::Image& page, const Glyph& g) {
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const size_t i = static_cast<size_t>(y * g.w + x);
            const int fill = g.fill[i], outline = g.outline.empty() ? 0 : g.outline[i];
            uint8_t* p = page.pixel(g.x + x, g.y + y);
            // The fill over its outline; where there is no outline the fill's own colour keeps the edges clean.
            const Rgba under = g.outline.empty() ? kFill : kStroke;
            p[0] = static_cast<uint8_t>((kFill.r * fill + under.r * (255 - fill)) / 255);
            p[1] = static_cast<uint8_t>((kFill.g * fill + under.g * (255 - fill)) / 255);
            p[2] = static_cast<uint8_t>((kFill.b * fill + under.b * (255 - fill)) / 255);
            p[3] = static_cast<uint8_t>(std::max(fill, outline));
        }
}

void clear(eng::Image& page, Rgba colour) {
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            uint8_t* p = page.pixel(x, y);
            p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = 0;
        }
}

// The layout measures every glyph in units of the file's base but advances a space by the base itself. The base
// written is the one at which a space, in a label laid out at the game's size of 24, is as wide as the face's
// own; the glyphs keep their places relative to one another whatever base is written.
int spacedBase(const std::vector<Glyph>& glyphs, int base) {
    const int labelSize = 24;
    for (const Glyph& g : glyphs)
        if (g.code == U' ') return std::max(1, static_cast<int>(std::lround(std::sqrt(g.xadvance * labelSize))));
    return base;
}

bool writeDescription(const std::string& path, const BitmapFontMaker::Style& style, const std::vector<Glyph>& glyphs,
                      int base, int lineHeight, const eng::Image& page) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\"?>\n<font>\n";
    out << "  <info face=\"" << XmlText::escape(style.face) << "\" size=\"" << style.pixelSize
        << "\" bold=\"1\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" "
        << "padding=\"0,0,0,0\" spacing=\"" << kGap << "," << kGap << "\" outline=\"" << style.stroke << "\"/>\n";
    out << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\"" << page.width()
        << "\" scaleH=\"" << page.height() << "\" pages=\"1\" packed=\"0\"/>\n";
    out << "  <pages>\n    <page id=\"0\" file=\"" << XmlText::escape(style.pageName) << ".png\"/>\n  </pages>\n";
    out << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& g : glyphs)
        out << "    <char id=\"" << static_cast<unsigned>(g.code) << "\" x=\"" << g.x << "\" y=\"" << g.y
            << "\" width=\"" << g.w << "\" height=\"" << g.h << "\" xoffset=\"" << g.xoffset << "\" yoffset=\""
            << g.yoffset << "\" xadvance=\"" << g.xadvance << "\" page=\"0\" chnl=\"15\"/>\n";
    out << "  </chars>\n</font>\n";
    return XmlText::save(path, out.str());
}

} // namespace

bool BitmapFontMaker::make(const Style& style, const std::string& outDir, const std::string& fontDir,
                           eng::Image* page) {
    GlyphPainter painter(fontDir + "/" + style.face);
    if (!painter.ok()) return false;
    FT_Face face = painter.ftFace();
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.pixelSize));
    const int base = static_cast<int>((face->size->metrics.ascender + 63) >> 6) + style.stroke;
    const int lineHeight = static_cast<int>((face->size->metrics.height + 63) >> 6) + 2 * style.stroke;

    std::vector<Glyph> glyphs;
    for (char32_t code : charset()) {
        Glyph g;
        if (render(face, code, base, style, &g)) glyphs.push_back(std::move(g));
        else std::fprintf(stderr, "assetgen: %s has no glyph U+%04X\n", style.face, static_cast<unsigned>(code));
    }
    padDigits(glyphs, lineHeight, style);

    std::vector<Glyph*> tallestFirst;
    for (Glyph& g : glyphs) tallestFirst.push_back(&g);
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(), [](const Glyph* a, const Glyph* b) { return a->h > b->h; });
    ShelfPacker packer(kPageWidth - 2 * kGap, 0, kGap);
    for (Glyph* g : tallestFirst) {
        if (g->w == 0) continue;
        if (!packer.place(g->w, g->h, &g->x, &g->y)) {
            std::fprintf(stderr, "assetgen: glyph U+%04X of %s is wider than a page\n", static_cast<unsigned>(g->code),
                         style.fontFile);
            return false;
        }
        g->x += kGap;
        g->y += kGap;
    }

    *page = eng::Image(kPageWidth, (packer.usedHeight() + 2 * kGap + 3) / 4 * 4);
    clear(*page, style.stroke > 0 ? kStroke : kFill);
    for (const Glyph& g : glyphs)
        if (g.w > 0) paint(*page, g);

    std::string error;
    const std::string pagePath = outDir + "/" + style.pageName + ".png";
    if (!page->savePng(pagePath, &error)) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", pagePath.c_str(), error.c_str());
        return false;
    }
    return writeDescription(outDir + "/" + style.fontFile, style, glyphs, spacedBase(glyphs, base), lineHeight, *page);
}
