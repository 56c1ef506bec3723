/*
 * Holds the atlas texture, its named rectangles and the fonts that refer to them by rectangle
 * name. Load replaces the texture and the atlas data, while fonts are added one by one and stay
 * until Clear. Sizes are worked out from the texture's pixel size, so Load has to come before
 * SizeFromRect.
 */
#include "libs/GuiSystem2/GUISkin.h"

#include <GLES/gl.h>

#include "game/core/UtilityController.h"
#include "runtime/engine/Texture.h"
#include "runtime/engine/TextureCache.h"

GUISkin* GUISkin::Skin() {
    // Built on first use and never destroyed: at process exit the engine may be gone already.
    static GUISkin* const globalSkin = new GUISkin();
    return globalSkin;
}

GUISkin::~GUISkin() { Clear(); }

void GUISkin::Clear() {
    // The skin owns its fonts, so pointers handed out by GetFont end here.
    for (auto& entry : fonts) delete entry.second;
    fonts.clear();
    // The cache entry goes first, while the skin's own reference still keeps the texture alive.
    if (texture) eng::TextureCache::get()->remove(texture);
    setTexture(nullptr);
    atlas.Free();
    textureSize = nominalSize = Vector2();
    atlasScaleFactor = 1.f;
}

// The skin holds its own reference, so a texture the cache lets go of stays valid while it is shown.
void GUISkin::setTexture(eng::Texture* t) {
    // Retained before the old one is released, so setting the same texture again cannot free it in
    // between.
    if (t) t->retain();
    if (texture) texture->release();
    texture = t;
}

bool GUISkin::Load(const std::string& textureFile, const std::string& atlasFile, const Vector2& nominal, bool mipmap) {
    eng::TextureCache* cache = eng::TextureCache::get();
    cache->setDefaultAlphaFormat(eng::PixelFormat::RGBA8888);
    eng::Texture* loaded = cache->load(textureFile);
    // A failed load leaves the former texture, sizes and atlas in place.
    if (!loaded) return false;
    setTexture(loaded);
    nominalSize = nominal;
    textureSize = Vector2(static_cast<float>(loaded->pixelWidth()), static_cast<float>(loaded->pixelHeight()));
    atlas.Load(atlasFile, nominal);
    if (mipmap) {
        loaded->generateMipmap();
        loaded->setParameters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
    }
    return true;
}

void GUISkin::setAtlasScaleFactor(float x) {
    // Written as a negation so that NaN is refused too.
    if (!(x > 0.f)) {
        UtilityController::I()->writeWarning("GUISkin::", "setAtlasScaleFactor", " the factor must be positive");
        return;
    }
    // Stored as the reciprocal: a factor of 2 halves the sizes that SizeFromRect gives.
    atlasScaleFactor = 1.f / x;
}

Box GUISkin::RectHardEdge(const std::string& name, const Vector2& inset) const {
    // Without a texture there are no texels to keep clear of.
    const Vector2 d(textureSize.x > 0.f ? inset.x / textureSize.x : 0.f,
                    textureSize.y > 0.f ? inset.y / textureSize.y : 0.f);
    // The inset is in texels and was turned into texture fractions above: 2 texels on a texture
    // 1024 wide move the left and right edges inwards by 2 / 1024 each.
    Box b = Rect(name);
    b.left += d.x;
    b.top += d.y;
    b.right -= d.x;
    b.bottom -= d.y;
    return b;
}

Vector2 GUISkin::SizeFromRect(const Box& b) const {
    // A box 0.25 wide on a texture 1024 wide, with a stored factor of 0.5, gives a width of 128.
    return Vector2((b.right - b.left) * textureSize.x * atlasScaleFactor,
                   (b.bottom - b.top) * textureSize.y * atlasScaleFactor);
}

bool GUISkin::AddFont(const std::string& name, const std::string& fontFile, const std::string& atlasRectName) {
    // The first font under a name stays, and the new file is not even read.
    if (fonts.count(name)) return false;
    GUIFont* font = new GUIFont();
    font->Load(fontFile);
    font->setAtlasRectName(atlasRectName);
    fonts[name] = font;
    return true;
}

GUIFont* GUISkin::GetFont(const std::string& name) const {
    auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second;
}
