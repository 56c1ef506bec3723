#pragma once
#include <future>
#include <map>
#include <string>
#include <vector>

#include "runtime/engine/Texture.h"

namespace eng {

// Textures by file name. The cache holds one reference to each.
class TextureCache {
public:
    static TextureCache* get();

    // Null and a warning when the file is missing or not a PNG. With a colour key (0xRRGGBB) the pixels of that
    // colour are transparent: such a texture is cached apart from the plain image of the file.
    Texture* load(const std::string& file, int colourKey = -1);
    // Starts decoding the file on a worker thread for a load soon (only with drawing on: without it a load
    // reads just the header). A load uploads the decoded pixels, or waits for their decode, so what it gives
    // never depends on the timing; the upload waits for the load, so that the pictures of the scene that is
    // left are let go of before the new ones take their memory twice. A missing file warns here, a broken
    // one at its load. A file cached already is not prefetched.
    void prefetch(const std::string& file, int colourKey = -1);
    // Lets go of a prefetch no load took, at once or when its decode ends.
    void dropPrefetch(const std::string& file, int colourKey = -1);
    // Once a frame: takes what the decodes have finished, and, unless the frame's loads made an upload, uploads
    // one of the textures loaded from a prefetch but not yet drawn (a frame's second and later such loads keep
    // their pixels until then).
    void settlePrefetches();
    // Whether the file's prefetch is decoded (or failed): its load then waits for nothing.
    bool prefetchSettled(const std::string& file, int colourKey = -1) const;
    Texture* find(const std::string& file) const;
    // Caches again under its file a texture loaded without a colour key, removed and still held: a load of the
    // file then gives it.
    void add(Texture* texture);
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

    // The pixels of a file, or why there are none (no error when reading the file already warned).
    struct Decoded {
        Image image;
        bool ok = false;
        std::string error;
    };
    struct Prefetch {
        std::string file;
        int colourKey;
        std::future<Decoded> decoding;
        // Once the decode is taken: its pixels, or why there are none.
        bool taken = false;
        Decoded decoded;
    };

    static std::string cacheKey(const std::string& file, int colourKey);
    static Decoded decodeData(const std::vector<uint8_t>& data, int colourKey, int largestSide, Image into = Image());
    // The largest side the current GL context takes; the common limit without one.
    static int largestSide();
    bool decode(const std::string& file, int colourKey, Image* image);
    Texture* decoded(const std::string& file, int colourKey);
    PixelFormat formatFor(bool alpha) const { return alpha ? defaultFormat : PixelFormat::RGBA8888; }
    void dropPrefetches();
    Texture* sized(const std::string& file) const;

    std::map<std::string, Entry> textures;
    // By cache key, until a load takes them; each decode's end is waited for before its entry goes.
    std::map<std::string, Prefetch> prefetched;
    // Decodes let go of while they ran, until they end.
    std::vector<std::future<Decoded>> dropped;
    PixelFormat defaultFormat = PixelFormat::RGBA8888;
    // Since the last frame step: a load's upload has been made or set for a later frame.
    bool uploadedThisFrame = false;
};

} // namespace eng
