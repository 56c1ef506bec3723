#pragma once
#include <map>
#include <string>

#include "runtime/engine/Texture.h"

namespace eng {

// Textures by file name. The cache holds one reference to each.
class TextureCache {
public:
    static TextureCache* get();

    // Null and a warning when the file is missing or not a PNG. With a colour key (0xRRGGBB) the pixels of that
    // colour are transparent: such a texture is cached apart from the plain image of the file.
    Texture* load(const std::string& file, int colourKey = -1);
    Texture* find(const std::string& file) const;
    void remove(Texture* texture);
    void remove(const std::string& file);
    // Drops the textures nothing else holds.
    void removeUnused();
    void removeAll();
    // Uploads every texture again, after the GL context was made anew.
    void reloadAll();
    size_t size() const { return textures.size(); }

    void setDefaultAlphaFormat(PixelFormat format) { defaultFormat = format; }
    PixelFormat getDefaultAlphaFormat() const { return defaultFormat; }

private:
    struct Entry {
        Texture* texture;
        std::string file;
        int colourKey;
    };

    static std::string cacheKey(const std::string& file, int colourKey);
    bool decode(const std::string& file, int colourKey, Image* image) const;
    Texture* decoded(const std::string& file, int colourKey) const;
    Texture* sized(const std::string& file) const;

    std::map<std::string, Entry> textures;
    PixelFormat defaultFormat = PixelFormat::RGBA8888;
};

} // namespace eng
