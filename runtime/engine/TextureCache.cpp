#include "runtime/engine/TextureCache.h"

#include <GLES/gl.h>

#include <algorithm>
#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/View.h"

namespace eng {

namespace {

// A header's size is trusted for memory taken ahead only up to this side; a larger image gets its memory
// in the decode.
const int kLargestSideAhead = 4096;

// The decoded pixels now live in GL: the allocator gives their pages back instead of keeping them.
void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

TextureCache* TextureCache::get() {
    static TextureCache cache;
    return &cache;
}

// A file name holds no zero byte, so a keyed entry can never meet a plain one.
std::string TextureCache::cacheKey(const std::string& file, int colourKey) {
    return colourKey < 0 ? file : file + '\0' + std::to_string(colourKey);
}

// Touches nothing but its arguments, so it runs on any thread.
TextureCache::Decoded TextureCache::decodeData(const std::vector<uint8_t>& data, int colourKey, int largestSide,
                                               Image into) {
    Decoded out;
    out.image = std::move(into);
    if (data.empty()) return out;
    out.ok = out.image.loadPng(data, &out.error, largestSide);
    if (!out.ok) return out;
    if (colourKey >= 0) out.image.makeTransparent(colourKey);
    if (out.image.hasAlpha()) out.image.premultiplyAlpha();
    return out;
}

bool TextureCache::decode(const std::string& file, int colourKey, Image* image) {
    Decoded out;
    auto pending = prefetched.find(cacheKey(file, colourKey));
    if (pending != prefetched.end()) {
        out = pending->second.taken ? std::move(pending->second.decoded) : pending->second.decoding.get();
        prefetched.erase(pending);
    } else {
        out = decodeData(Files::get()->readAll(file), colourKey, largestSide());
    }
    if (!out.error.empty()) EngineLog::warn("cannot decode image \"" + file + "\": " + out.error);
    if (out.ok) *image = std::move(out.image);
    return out.ok;
}

void TextureCache::prefetch(const std::string& file, int colourKey) {
    const std::string key = cacheKey(file, colourKey);
    if (!View::shared()->canDraw() || find(key) || prefetched.count(key)) return;
    Prefetch& p = prefetched[key];
    p.file = file;
    p.colourKey = colourKey;
    // Read and the pixels' memory taken here: the worker needs nothing of the engine, and memory taken on a
    // worker thread stays with that thread's allocator arena after the upload frees it. The memory is first
    // touched by the decode, so that the frame asking for several atlases does not fill their pages itself.
    std::vector<uint8_t> data = Files::get()->readAll(file);
    const int largest = largestSide();
    int width = 0, height = 0;
    const bool sane = Image::readPngSize(data, &width, &height, std::min(largest, kLargestSideAhead));
    Image pixels = sane ? Image::withRoom(width, height) : Image();
    p.decoding = std::async(std::launch::async, decodeData, std::move(data), colourKey, largest, std::move(pixels));
}

void TextureCache::dropPrefetch(const std::string& file, int colourKey) {
    auto pending = prefetched.find(cacheKey(file, colourKey));
    if (pending == prefetched.end()) return;
    // Its end is not waited for here, which would stall the frame.
    const bool decoded = pending->second.taken;
    if (!decoded) dropped.push_back(std::move(pending->second.decoding));
    prefetched.erase(pending);
    if (decoded) trimHeap();
}

void TextureCache::settlePrefetches() {
    const auto ready = [](const std::future<Decoded>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    const size_t running = dropped.size();
    dropped.erase(std::remove_if(dropped.begin(), dropped.end(), ready), dropped.end());
    if (dropped.size() < running) trimHeap();
    for (auto& entry : prefetched) {
        Prefetch& p = entry.second;
        if (p.taken || !ready(p.decoding)) continue;
        p.decoded = p.decoding.get();
        p.taken = true;
    }
    // One upload a frame: a scene that loads several atlases at once spreads their cost, and a frame whose
    // loads made one already leaves the waiting ones to the next.
    Texture::ageSpares();
    const bool uploaded = uploadedThisFrame;
    uploadedThisFrame = false;
    if (uploaded) return;
    for (auto& entry : textures) {
        if (entry.second.texture->uploadPending()) {
            trimHeap();
            break;
        }
    }
}

bool TextureCache::prefetchSettled(const std::string& file, int colourKey) const {
    auto pending = prefetched.find(cacheKey(file, colourKey));
    return pending != prefetched.end() && pending->second.taken;
}

void TextureCache::dropPrefetches() {
    prefetched.clear();
    dropped.clear();
}

// The first picture a frame loads goes to GL at once. A later one that a prefetch decoded waits for its upload,
// as it waited for its load; one decoded here goes at once, so that a scene loading several pictures without
// prefetches holds one decode at a time.
Texture* TextureCache::decoded(const std::string& file, int colourKey) {
    const bool wait = uploadedThisFrame && prefetched.count(cacheKey(file, colourKey)) > 0;
    Image image;
    if (!decode(file, colourKey, &image)) return nullptr;
    const PixelFormat format = formatFor(image.hasAlpha());
    Texture* texture = new Texture(std::move(image), format, file, wait);
    uploadedThisFrame = true;
    if (!wait) trimHeap();
    return texture;
}

// Without a GL context a texture keeps only its size, so the header is all there is to read; the pixels are
// decoded when a context comes and the textures are loaded again.
Texture* TextureCache::sized(const std::string& file) const {
    const std::vector<uint8_t> data = Files::get()->readAll(file);
    if (data.empty()) return nullptr;
    int width = 0, height = 0;
    std::string error;
    if (!Image::readPngSize(data, &width, &height, largestSide(), &error)) {
        EngineLog::warn("cannot decode image \"" + file + "\": " + error);
        return nullptr;
    }
    return new Texture(width, height, defaultFormat, file);
}

int TextureCache::largestSide() {
    GLint side = 0;
    if (View::shared()->canDraw()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side > 0 ? side : Image::kLargestSide;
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

void TextureCache::add(Texture* texture) {
    const std::string& file = texture->sourceFile();
    if (find(file)) return;
    texture->retain();
    textures[file] = Entry{texture, file, -1};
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
    dropPrefetches();
    if (View::shared()->canDraw()) Texture::deleteSpares();
}

void TextureCache::reloadAll() {
    Texture::forgetSpares();
    const auto again = [this](Texture* texture, const std::string& file, int colourKey) {
        Image image;
        if (decode(file, colourKey, &image)) texture->reload(image);
    };
    for (auto& entry : textures) again(entry.second.texture, entry.second.file, entry.second.colourKey);
}

} // namespace eng
