#include "runtime/engine/TextureCache.h"

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"

namespace eng {

TextureCache* TextureCache::get() {
    static TextureCache cache;
    return &cache;
}

bool TextureCache::decode(const std::string& file, Image* image) const {
    const std::vector<uint8_t> data = Files::get()->readAll(file);
    if (data.empty()) return false;
    std::string error;
    if (image->loadPng(data, &error)) {
        if (image->hasAlpha()) image->premultiplyAlpha();
        return true;
    }
    EngineLog::warn("cannot decode image \"" + file + "\": " + error);
    return false;
}

Texture* TextureCache::find(const std::string& file) const {
    auto it = textures.find(file);
    return it == textures.end() ? nullptr : it->second;
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    Image image;
    if (!decode(file, &image)) return nullptr;
    // Images without alpha keep full colour; the switch governs the ones with alpha.
    const PixelFormat format = image.hasAlpha() ? defaultFormat : PixelFormat::RGBA8888;
    Texture* texture = new Texture(image, format, file);
    textures[file] = texture;
    return texture;
}

void TextureCache::remove(Texture* texture) {
    for (auto it = textures.begin(); it != textures.end(); ++it) {
        if (it->second == texture) {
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
        if (it->second->refCount() == 1) {
            it->second->release();
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAll() {
    for (auto& entry : textures) entry.second->release();
    textures.clear();
}

void TextureCache::reloadAll() {
    for (auto& entry : textures) {
        Image image;
        if (decode(entry.first, &image)) entry.second->reload(image);
    }
}

} // namespace eng
