/*
 * Reads a font's glyph metrics from XML and turns strings into positioned letter rectangles. Load
 * hands the file's text to LoadFromMemory, which reads the common element before the characters,
 * because their metrics are divided by the base and page size found there. CreateText sends one
 * pen through all pieces of a text, wraps and aligns the lines while y grows downwards, and turns
 * y upwards as its last step. Fonts read without a warning are kept for the whole process, so
 * loading the same text again skips the parsing.
 */
#include "libs/GuiSystem2/GUIFont.h"

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <utility>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "libs/GuiSystem2/Utf8.h"
#include "libs/GuiSystem2/XmlResource.h"

namespace {

const char* const kClass = "GUIFont::";
const char32_t kSpace = 32;

// Only ever grows: Load compares it before and after parsing to learn whether that font gave a
// warning.
int warningsGiven = 0;

void warn(const std::string& message) {
    ++warningsGiven;
    UtilityController::I()->writeWarning(kClass, "Load", message);
}

// What a font file held when it was last read without a fault: every menu made loads its fonts again.
struct ReadFont {
    // The whole file text, compared at the next Load so that a file with changed content is parsed
    // again.
    std::string text;
    std::map<int, GUIFont::Character> glyphs;
    float lineHeight, base;
};
std::map<std::string, ReadFont>& readFonts() {
    static std::map<std::string, ReadFont> fonts;
    return fonts;
}

// Reads every named attribute; false when one is missing.
bool readInts(const TiXmlElement& e, std::initializer_list<std::pair<const char*, int*>> fields) {
    // Stops at the first attribute that fails, so the fields after it keep the values the caller
    // gave them.
    for (const auto& field : fields)
        if (!XmlResource::intAttribute(e, field.first, field.second)) return false;
    return true;
}

// Horizontal shift of the letters [begin, end) of one line; a line without letters is left alone.
void alignLine(std::vector<GUIFont::Letter>& out, size_t begin, size_t end, float areaWidth, GUIFont::HAlignment h,
               bool lastLine) {
    // An empty range must leave here: with end at 0, end - 1 below would wrap around.
    if (begin >= end) return;
    const float left = out[begin].x;
    // Measured from the first letter's left edge to the last one's right edge, so spaces at either
    // end do not count. In an area 200 wide, a line from 5 to 105 is 100 wide: centred it moves by
    // 100 - 50 - 5 = 45 and spans 50 to 150, right-aligned it moves by 95 and ends at 200.
    const float width = out[end - 1].x + out[end - 1].w - left;
    float dx = 0.f;
    if (h == GUIFont::AlignCentre) dx = areaWidth * 0.5f - width * 0.5f - left;
    else if (h == GUIFont::AlignRight) dx = areaWidth - width - left;
    else if (lastLine) dx = -left;
    for (size_t i = begin; i < end; ++i) out[i].x += dx;
}

void alignVertically(std::vector<GUIFont::Letter>& out, size_t begin, float areaHeight, GUIFont::VAlignment v) {
    if (begin >= out.size()) return;
    const float top = out[begin].y;
    // The height runs from the top of the first letter to the bottom of the last, with y still
    // growing downwards. For an area 100 high, a top of 4 and a height of 40, the middle shift is
    // 50 - 20 - 4 = 26, which puts the block at 30 to 70.
    const float height = out.back().y + out.back().h - top;
    float dy = 0.f;
    if (v == GUIFont::AlignMiddle) dy = areaHeight * 0.5f - height * 0.5f - top;
    else if (v == GUIFont::AlignBottom) dy = areaHeight - height - top;
    for (size_t i = begin; i < out.size(); ++i) out[i].y += dy;
}

} // namespace

void GUIFont::Load(const std::string& file) {
    // Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole string becomes the
    // name.
    name = file.substr(file.find_last_of('/') + 1);
    const std::string text = XmlResource::read(file);
    // The key is the path as passed in. The file itself is read on each call; a match saves the
    // parsing.
    const auto known = readFonts().find(file);
    if (known != readFonts().end() && known->second.text == text) {
        glyphs = known->second.glyphs;
        lineHeight = known->second.lineHeight;
        base = known->second.base;
        return;
    }
    const int warningsBefore = warningsGiven;
    LoadFromMemory(text.data(), text.size(), file);
    // A font that gave warnings or has no glyphs is not kept, so loading it again parses it again
    // and repeats its warnings.
    if (warningsGiven == warningsBefore && !glyphs.empty()) readFonts()[file] = ReadFont{text, glyphs, lineHeight, base};
}

void GUIFont::LoadFromMemory(const char* data, size_t size, const std::string& source) {
    // Cleared before anything can fail, so a refused font ends up empty and does not keep the
    // glyphs of an earlier load.
    glyphs.clear();
    lineHeight = base = 0.f;
    if (size == 0) {
        AndroidUtility::I()->debugLog(" FONT XML FILE WAS NOT LOADED SUCCESSFULLY ", 0);
        return;
    }
    // Owns the elements used below, so it has to live until readChars has returned.
    TiXmlDocument doc;
    const TiXmlElement* font = XmlResource::parse(doc, data, size, kClass, source);
    if (!font) return;
    const TiXmlElement* common = font->FirstChildElement("common");
    if (!common) {
        warn(" font without a common element refused: " + source);
        return;
    }
    float pageW = 0.f, pageH = 0.f;
    if (!readCommon(*common, source, &pageW, &pageH)) return;
    if (const TiXmlElement* chars = font->FirstChildElement("chars")) readChars(*chars, pageW, pageH, source);
}

bool GUIFont::readCommon(const TiXmlElement& common, const std::string& source, float* pageW, float* pageH) {
    int fileBase = 0, fileLineHeight = 0, scaleW = 0, scaleH = 0;
    if (!readInts(common, {{"base", &fileBase}, {"lineHeight", &fileLineHeight}, {"scaleW", &scaleW},
                           {"scaleH", &scaleH}})) {
        warn(" font without base, lineHeight, scaleW or scaleH refused: " + source);
        return false;
    }
    // Every glyph size is divided by these.
    if (fileBase <= 0 || scaleW <= 0 || scaleH <= 0) {
        warn(" font with a base or page size that is not positive refused: " + source);
        return false;
    }
    // The base stays in pixels while the line height becomes a multiple of it: a base of 40 and a
    // line height of 50 store 1.25, and text of size 20 then steps 25 down per line. It must be
    // set before readChars, which divides by it.
    base = static_cast<float>(fileBase);
    lineHeight = static_cast<float>(fileLineHeight) / base;
    *pageW = static_cast<float>(scaleW);
    *pageH = static_cast<float>(scaleH);
    return true;
}

void GUIFont::readChars(const TiXmlElement& chars, float pageW, float pageH, const std::string& source) {
    for (const TiXmlElement* e = chars.FirstChildElement("char"); e; e = e->NextSiblingElement()) {
        int id = 0, x = 0, y = 0, w = 0, h = 0, xoffset = 0, yoffset = 0, xadvance = 0;
        if (!readInts(*e, {{"id", &id}, {"x", &x}, {"y", &y}, {"width", &w}, {"height", &h}, {"xoffset", &xoffset},
                           {"yoffset", &yoffset}, {"xadvance", &xadvance}})) {
            warn(" char with missing attributes skipped in " + source);
            continue;
        }
        if (glyphs.count(id)) continue; // the first of duplicates stays
        // The entry is created only after all attributes were read, so a skipped char leaves no
        // blank glyph behind.
        Character& g = glyphs[id];
        // Texture values are fractions of the page, metrics are multiples of the base: x 128 on a
        // page 512 wide gives u 0.25, and a width of 30 with base 40 gives 0.75.
        g.u = static_cast<float>(x) / pageW;
        g.v = static_cast<float>(y) / pageH;
        g.du = static_cast<float>(w) / pageW;
        g.dv = static_cast<float>(h) / pageH;
        g.width = static_cast<float>(w) / base;
        g.height = static_cast<float>(h) / base;
        g.xoffset = static_cast<float>(xoffset) / base;
        g.yoffset = static_cast<float>(yoffset) / base;
        g.xadvance = static_cast<float>(xadvance) / base;
    }
}

const GUIFont::Character* GUIFont::getGlyph(int code) const {
    // The pointer leads into the map and stays good until the font is loaded again or destroyed.
    auto it = glyphs.find(code);
    return it == glyphs.end() ? nullptr : &it->second;
}

void GUIFont::layOutPiece(std::vector<Letter>& out, const std::u32string& codes, const std::string& text, float size,
                          Vector2& pen) {
    for (char32_t code : codes) {
        // A space makes no letter: it moves the pen, and so counts when CreateText tests for a
        // wrap, but it has no rectangle to align.
        if (code == kSpace) {
            pen.x += base; // the font's pixel value, not scaled by size
            continue;
        }
        const Character* g = getGlyph(static_cast<int>(code));
        if (!g) {
            UtilityController* u = UtilityController::I();
            u->writeWarning("void GUIFont::CreateText",
                            "text: " + text + " could not be created because character with id: " +
                                u->intToString(static_cast<int>(code), true) + " does not exist",
                            " please fix it.");
            // The pen stays where it is, so the next letter closes the gap of a missing glyph.
            continue;
        }
        // The offsets move only the rectangle, never the pen. The texture corners are still
        // fractions of the font page, not of the atlas.
        out.push_back({pen.x + g->xoffset * size, pen.y + g->yoffset * size, g->width * size, g->height * size, g->u,
                       g->v, g->u + g->du, g->v + g->dv});
        pen.x += g->xadvance * size;
    }
}

void GUIFont::CreateText(std::vector<Letter>& out, const std::string& text, Vector2 area, float size, HAlignment h,
                         VAlignment v, bool multiline) {
    const float lineStep = lineHeight * size;
    const size_t begin = out.size(); // letters already in the list are not ours to move
    size_t lineStart = begin;
    Vector2 pen;
    std::vector<std::string> pieces;
    // Without multiline the text stays one piece, and a line feed in it is looked up as a glyph
    // like other characters.
    if (multiline) split(text, '\n', pieces);
    else pieces.push_back(text);

    // Line feeds mark the only places where a line may break, and it breaks only where the text would pass the
    // area's width; the first piece never moves.
    for (const std::string& piece : pieces) {
        const float penStartX = pen.x;
        const size_t first = out.size();
        layOutPiece(out, Utf8::decode(piece), text, size, pen);
        // The piece was laid out behind the previous one and is moved afterwards if it went too
        // far. With an area 100 wide and two pieces advancing 60 each, the second ends at 120, so
        // its letters go back by 60 and down one line step, and the pen returns to 60. A piece
        // wider than the area is not broken further.
        if (pen.x > area.x && first > begin) {
            for (size_t i = first; i < out.size(); ++i) {
                out[i].x -= penStartX;
                out[i].y += lineStep;
            }
            pen.x -= penStartX;
            pen.y += lineStep;
            // The line before this piece is complete only now, so it can be aligned; its shift
            // does not touch the pen or the piece just moved.
            alignLine(out, lineStart, first, area.x, h, false);
            lineStart = first;
        }
    }
    alignLine(out, lineStart, out.size(), area.x, h, true);
    // Has to run before y is turned over, since it measures downwards. After the turn, a letter 20
    // high at y 0 in an area 100 high lies at y 80.
    alignVertically(out, begin, area.y, v);
    // Laid out downwards so far; the first line ends at the top of the area.
    for (size_t i = begin; i < out.size(); ++i) out[i].y = area.y - (out[i].y + out[i].h);
}

// A separator at the very end ends the last piece and starts none. Every label made or given a text comes here:
// a string stream cost more than the layout.
void GUIFont::split(const std::string& s, char c, std::vector<std::string>& out) {
    // When no separator is left, end becomes the size and start passes it, which ends the loop.
    // "a,,b," split at the comma gives "a", "" and "b"; an empty string gives no pieces.
    for (size_t start = 0; start < s.size();) {
        const size_t end = std::min(s.find(c, start), s.size());
        out.emplace_back(s, start, end - start);
        start = end + 1;
    }
}

void GUIFont::writeDbg() const {
    int index = 0;
    for (const auto& entry : glyphs) {
        const Character& g = entry.second;
        std::cout << "char id: " << index++ << " " << entry.first << " u " << g.u << " v " << g.v << " du " << g.du
                  << " dv " << g.dv << std::endl;
    }
}
