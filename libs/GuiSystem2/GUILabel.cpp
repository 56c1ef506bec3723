/*
 * Lays a text out into letter quads and fills the control's vertex lists from them when drawn.
 * Changes to the font, text, size or alignment only mark the layout as outdated; LayOut redoes it
 * at the next Draw or bounding box request, so several changes in a row cost one layout.
 * CreateText then maps the font's page fractions into the texture box that FontChanged took from
 * the skin.
 */
#include "libs/GuiSystem2/GUILabel.h"

#include <algorithm>

#include "libs/GuiSystem2/GUISkin.h"

GUILabel::GUILabel(bool draw) : drawLetters(draw) {
    // The defaults are set before the handlers are subscribed, so they do not mark the text as
    // changed.
    Font = nullptr;
    FontSize = 1.f;
    Text = std::string();
    HAlign = GUIFont::AlignLeft;
    VAlign = GUIFont::AlignTop;
    Multiline = true;
    PassThrough = true;
    Font.Changed += event_handler(this, &GUILabel::FontChanged);
    Font.Changed += event_handler(this, &GUILabel::TextChanged);
    Text.Changed += event_handler(this, &GUILabel::TextChanged);
    FontSize.Changed += event_handler(this, &GUILabel::TextChanged);
    Size.Changed += event_handler(this, &GUILabel::SizeChanged);
    HAlign.Changed += event_handler(this, &GUILabel::TextChanged);
    VAlign.Changed += event_handler(this, &GUILabel::TextChanged);
    Multiline.Changed += event_handler(this, &GUILabel::TextChanged);
}

GUILabel::~GUILabel() = default;

void GUILabel::FontChanged(GUILabel*) {
    GUIFont* font = Font.Get();
    if (Skin.Get() && font) TextureBox = Skin.Get()->Rect(font->getAtlasRectName());
    MakeVisualizeDirty();
}

void GUILabel::TextChanged(GUILabel*) {
    textDirty = true;
    MakeVisualizeDirty();
}

void GUILabel::SizeChanged(GUIControl*) {
    // The size is the area the font wraps and aligns in, so a new size needs a new layout.
    textDirty = true;
    MakeVisualizeDirty();
}

void GUILabel::CreateText() {
    GUIFont* font = Font.Get();
    if (!font) return;
    letters.clear();
    font->CreateText(letters, Text.Get(), Size.Get(), FontSize.Get(), HAlign.Get(), VAlign.Get(), Multiline.Get());
    // Leaves before the loop, which would otherwise have no letter to replace the inverted start
    // bounds.
    if (letters.empty()) {
        textBounds = Box(0, 0, 0, 0);
        return;
    }
    // The layout gives page fractions; the page lies inside the atlas at the texture box.
    const Box page = TextureBox.Get();
    // A page from 0.5 to 0.75 across the atlas is 0.25 wide, so a letter edge at 0.2 of the page
    // lands at 0.5 + 0.2 * 0.25 = 0.55.
    const float w = page.right - page.left, h = page.bottom - page.top;
    // Starts inside out so that the first letter sets all four sides.
    textBounds = Box(1e7f, 1e7f, -1e7f, -1e7f);
    for (GUIFont::Letter& l : letters) {
        l.texLeft = page.left + l.texLeft * w;
        l.texRight = page.left + l.texRight * w;
        l.texTop = page.top + l.texTop * h;
        l.texBottom = page.top + l.texBottom * h;
        textBounds.left = std::min(textBounds.left, l.x);
        textBounds.top = std::min(textBounds.top, l.y);
        textBounds.right = std::max(textBounds.right, l.x + l.w);
        textBounds.bottom = std::max(textBounds.bottom, l.y + l.h);
    }
    BoundingSize.MakeDirty();
    Created(true);
}

void GUILabel::LayOut() {
    if (!textDirty) return;
    // Cleared before the layout, so a Created handler that changes the text marks it again and
    // that mark is kept.
    textDirty = false;
    CreateText();
}

void GUILabel::Draw() {
    if (!drawLetters) return;
    LayOut();
    Matrix3x3& world = WorldMatrix.GetValue();
    indices.clear();
    vertices.clear();
    texCoords.clear();
    colours.clear(); // every letter takes the label's colour
    for (const GUIFont::Letter& l : letters) {
        // Four corners per letter, shared by two triangles: the second letter starts at 4 and gets
        // the indices 4, 6, 5 and 4, 7, 6.
        const short base = static_cast<short>(vertices.size());
        for (short k : {0, 2, 1, 0, 3, 2}) indices.push_back(static_cast<short>(base + k));
        vertices.push_back(world.TransformPoint(Vector2(l.x, l.y)));
        vertices.push_back(world.TransformPoint(Vector2(l.x + l.w, l.y)));
        vertices.push_back(world.TransformPoint(Vector2(l.x + l.w, l.y + l.h)));
        vertices.push_back(world.TransformPoint(Vector2(l.x, l.y + l.h)));
        // The vertices start at the lower edge because y points up here, so the first two take the
        // bottom of the glyph.
        texCoords.push_back(Vector2(l.texLeft, l.texBottom));
        texCoords.push_back(Vector2(l.texRight, l.texBottom));
        texCoords.push_back(Vector2(l.texRight, l.texTop));
        texCoords.push_back(Vector2(l.texLeft, l.texTop));
    }
}

Box GUILabel::CustomBoundingBox() {
    // The bounds belong to the last layout, so a pending change has to be laid out first.
    LayOut();
    return textBounds;
}
