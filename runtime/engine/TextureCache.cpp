#include "runtime/engine/TextureCache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/View.h"

namespace eng {

TextureCache* TextureCache::get() {
    static TextureCache cache;
    return &cache;
}

// A file name holds no zero byte, so a keyed entry can never meet a plain one.
std::string TextureCache::cacheKey(const std::string& file, int colourKey) {
    return colourKey < 0 ? file : file + '\0' + std::to_string(colourKey);
}

bool TextureCache::decode(const std::string& file, int colourKey, Image* image) const {
    const std::vector<uint8_t> data = Files::get()->readAll(file);
    if (data.empty()) return false;
    std::string error;
    if (image->loadPng(data, &error)) {
        if (colourKey >= 0) image->makeTransparent(colourKey);
        if (image->hasAlpha()) image->premultiplyAlpha();
        return true;
    }
    EngineLog::warn("cannot decode image \"" + file + "\": " + error);
    return false;
}

Texture* TextureCache::decoded(const std::string& file, int colourKey) const {
    Texture* texture = nullptr;
    {
        Image image;
        if (!decode(file, colourKey, &image)) return nullptr;
        // Images without alpha keep full colour; the switch governs the ones with alpha.
        const PixelFormat format = image.hasAlpha() ? defaultFormat : PixelFormat::RGBA8888;
        texture = new Texture(image, format, file);
    }
#ifdef __GLIBC__
    // The decoded pixels now live in GL: the allocator gives their pages back instead of keeping them.
    malloc_trim(0);
#endif
    return texture;
}

// Without a GL context a texture keeps only its size, so the header is all there is to read; the pixels are
// decoded when a context comes and the textures are loaded again.
Texture* TextureCache::sized(const std::string& file) const {
    const std::vector<uint8_t> data = Files::get()->readAll(file);
    if (data.empty()) return nullptr;
    int width = 0, height = 0;
    if (!Image::readPngSize(data, &width, &height)) {
        EngineLog::warn("cannot decode image \"" + file + "\": not a PNG");
        return nullptr;
    }
    return new Texture(width, height, defaultFormat, file);
}

Texture* TextureCache::find(const std::string& file) const {
    auto it = textures.find(file);
    return it == textures.end() ? nullptr : it->second.texture;
}

Texture* TextureCache::load(const std::string& file, int colourKey) {
    const std::string key = cacheKey(file, colourKey);
    if (Texture* cached = find(key)) return cached;
    Texture* texture = View::shared()->canDraw() ? decoded(file, colourKey) : sized(file);
    if (texture) textures[key] = Entry{texture, file, colourKey};
    return texture;
}

void TextureCache::remove(Texture* texture) {
    for (auto it = textures.begin(); it != textures.end(); ++it) {
        if (it->second.texture == texture) {
            textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::remove(const std::string& file) {
    if (Texture* texture = find(file)) remove(texture);
}

void TextureCache::removeUnused() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.texture->refCount() == 1) {
            it->second.texture->release();
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAll() {
    for (auto& entry : textures) entry.second.texture->release();
    textures.clear();
}

void TextureCache::reloadAll() {
    for (auto& entry : textures) {
        Image image;
        if (decode(entry.second.file, entry.second.colourKey, &image)) entry.second.texture->reload(image);
    }
}

} // namespace eng
