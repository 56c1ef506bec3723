#pragma once
#include <map>
#include <string>

#include "libs/GuiSystem2/Box.h"
#include "libs/GuiSystem2/GUIAtlas.h"
#include "libs/GuiSystem2/GUIFont.h"
#include "libs/GuiSystem2/Vector2.h"

namespace eng {
class Texture;
}

// The GUI atlas of a screen: its texture, its sprite table, and fonts by name.
class GUISkin {
public:
    // The one global skin.
    static GUISkin* Skin();

    GUISkin() = default;
    GUISkin(const GUISkin&) = delete;
    GUISkin& operator=(const GUISkin&) = delete;
    ~GUISkin();

    // Replaces texture and table; false, and nothing changed, when the texture cannot be loaded.
    bool Load(const std::string& textureFile, const std::string& atlasFile, const Vector2& nominalSize, bool mipmap);
    // Sprite sizes come out 1 / x times their atlas size.
    void setAtlasScaleFactor(float x);
    // Drops the fonts, the texture (from the engine's texture cache too) and the table.
    void Clear();

    eng::Texture* Texture() const { return texture; }
    GUIAtlas* Atlas() { return &atlas; }

    Box Rect(const std::string& name) const { return atlas.GetTextureCoords(name); }
    Box operator[](const std::string& name) const { return Rect(name); }
    // The sprite's box shrunk by half a texel on each side, for boxes that are stretched.
    Box RectHardEdge(const std::string& name) const { return RectHardEdge(name, Vector2(0.5f, 0.5f)); }
    Box RectHardEdge(const std::string& name, const Vector2& inset) const;
    Vector2 SizeFromRect(const Box& b) const;
    Vector2 SizeFromRect(const std::string& name) const { return SizeFromRect(Rect(name)); }

    // False when the name is taken; otherwise loads the font, names its page and keeps it.
    bool AddFont(const std::string& name, const std::string& fontFile, const std::string& atlasRectName);
    GUIFont* GetFont(const std::string& name) const;

private:
    void setTexture(eng::Texture* t);

    GUIAtlas atlas;
    std::map<std::string, GUIFont*> fonts;
    eng::Texture* texture = nullptr;
    Vector2 textureSize;
    Vector2 nominalSize;
    float atlasScaleFactor = 1.f;
};
