#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "libs/GuiSystem2/Vector2.h"

class TiXmlElement;

// A bitmap font read from the XML variant of the BMFont format; its glyph page lies in the GUI atlas.
// Lays texts out into letter quads.
class GUIFont {
public:
    // One glyph, in fractions of the font page and in units of the font's base.
    struct Character {
        float u = 0.f, v = 0.f, du = 0.f, dv = 0.f;
        float width = 0.f, height = 0.f;
        float xoffset = 0.f, yoffset = 0.f;
        float xadvance = 0.f;
    };

    // One laid-out glyph: its rectangle in the text area (y up) and its corners on the font page.
    struct Letter {
        float x, y, w, h;
        float texLeft, texTop, texRight, texBottom;
    };

    enum HAlignment { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };
    enum VAlignment { AlignTop = 0, AlignMiddle = 1, AlignBottom = 2 };

    GUIFont() = default;
    ~GUIFont() = default;

    void Load(const std::string& file);
    // The same from text in memory, which need not end in a zero byte; source names it in warnings.
    void LoadFromMemory(const char* data, size_t size, const std::string& source);

    // Appends the letters of the UTF-8 text, laid out in an area of the given size; a glyph base pixels
    // high in the font file comes out size units high.
    void CreateText(std::vector<Letter>& out, const std::string& text, Vector2 area, float size, HAlignment h,
                    VAlignment v, bool multiline);

    // The pieces between occurrences of c; no piece after a trailing c.
    static void split(const std::string& s, char c, std::vector<std::string>& out);
    void writeDbg() const;

    const std::string& getName() const { return name; }
    float getLineHeight() const { return lineHeight; }
    float getBase() const { return base; }
    const std::string& getAtlasRectName() const { return atlasRectName; }
    void setAtlasRectName(const std::string& rectName) { atlasRectName = rectName; }
    // Null when the font has no glyph for the code.
    const Character* getGlyph(int code) const;
    int getGlyphCount() const { return static_cast<int>(glyphs.size()); }

private:
    bool readCommon(const TiXmlElement& common, const std::string& source, float* pageW, float* pageH);
    void readChars(const TiXmlElement& chars, float pageW, float pageH, const std::string& source);
    void layOutPiece(std::vector<Letter>& out, const std::u32string& codes, const std::string& text, float size,
                     Vector2& pen);

    std::map<int, Character> glyphs;
    std::string name;
    float lineHeight = 0.f;
    float base = 0.f;
    std::string atlasRectName;
};
