#include "runtime/engine/TextureCache.h"

#include <GLES/gl.h>
#include <sys/resource.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "runtime/engine/Director.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/View.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

const int kSide = 64;

// Every pixel differs from its neighbours, half of them see-through, so a wrong row, channel or
// premultiplication shows.
std::string writePattern(const TempDir& dir, const std::string& name = "pattern.png", int salt = 0, int side = kSide) {
    eng::Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 4 + salt);
            p[1] = static_cast<uint8_t>(y * 4 + salt * 3);
            p[2] = static_cast<uint8_t>((x * 7 + y * 13 + salt * 5) & 0xff);
            p[3] = static_cast<uint8_t>(x < side / 2 ? 255 : 96 + y);
        }
    const std::string path = dir.file(name);
    EXPECT_TRUE(image.savePng(path));
    return path;
}

class TextureCacheTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(startGL(kSide, kSide));
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
    }
    // The frame with the texture drawn one to one over it; moved by a fraction of a pixel, the filtering and the
    // edges' wrapping show.
    eng::Image drawn(eng::Texture* texture, float shift = 0.f) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture, eng::Rect(0, 0, kSide, kSide));
        sprite->setPosition(kSide / 2.f + shift, kSide / 2.f + shift / 2.f);
        scene->addChild(sprite);
        runFrames(1);
        eng::Image frame = gl.readFrame();
        sprite->removeFromParentAndCleanup(true);
        return frame;
    }
    static bool samePixels(const eng::Image& a, const eng::Image& b) {
        return a.width() == b.width() && a.height() == b.height() &&
               std::equal(a.data(), a.data() + a.width() * a.height() * 4, b.data());
    }
    static int warningsAbout(const LogCapture& log, const std::string& file) {
        int n = 0;
        for (const std::string& text : log.texts()) n += text.find(file) != std::string::npos;
        return n;
    }

    eng::Scene* scene = nullptr;
};

// Frames until they have taken the file's decode, uploaded or failed.
void runFramesUntilSettled(const std::string& file) {
    for (int i = 0; i < 1000 && !eng::TextureCache::get()->prefetchSettled(file); ++i) {
        eng::Director::get()->mainLoop(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(eng::TextureCache::get()->prefetchSettled(file)) << file;
}

// Loaded at once (it waits for the decode) or after the frames uploaded it ahead: the same texture.
TEST_F(TextureCacheTest, PrefetchedTextureIsTheDirectlyLoadedOne) {
    const std::string file = writePattern(data);
    eng::TextureCache* cache = eng::TextureCache::get();
    eng::Texture* direct = cache->load(file);
    ASSERT_NE(direct, nullptr);
    const eng::Image want = drawn(direct);
    cache->removeAll();
    for (bool ahead : {false, true}) {
        cache->prefetch(file);
        EXPECT_EQ(cache->find(file), nullptr) << "a prefetch is out of the game's sight";
        if (ahead) runFramesUntilSettled(file);
        eng::Texture* texture = cache->load(file);
        ASSERT_NE(texture, nullptr) << ahead;
        EXPECT_EQ(texture->pixelWidth(), kSide);
        EXPECT_EQ(texture->pixelHeight(), kSide);
        EXPECT_EQ(cache->load(file), texture) << "decoded once, cached after";
        EXPECT_TRUE(samePixels(drawn(texture), want)) << "uploaded ahead: " << ahead;
        cache->removeAll();
    }
}

// A scene that loads its prefetched atlases in one frame uploads the first at once and the others one a frame
// over the frames after it, none in the loads' own frame; what a load decodes itself goes to GL at once, so that
// its pixels are not held beside the next load's.
TEST_F(TextureCacheTest, PrefetchedTexturesLoadedInOneFrameAreUploadedOneAFrame) {
    const std::string first = writePattern(data);
    std::vector<std::string> files = {first};
    for (const char* name : {"second.png", "third.png", "plain.png"}) {
        files.push_back(data.file(name));
        std::filesystem::copy_file(first, files.back());
    }
    eng::TextureCache* cache = eng::TextureCache::get();
    for (size_t i = 0; i < 3; ++i) cache->prefetch(files[i]);
    for (size_t i = 0; i < 3; ++i) runFramesUntilSettled(files[i]);
    std::vector<eng::Texture*> loaded;
    for (const std::string& file : files) loaded.push_back(cache->load(file));
    ASSERT_TRUE(loaded[0] && loaded[1] && loaded[2] && loaded[3]);
    EXPECT_FALSE(loaded[0]->uploadPending()) << "the frame's first load";
    EXPECT_FALSE(loaded[3]->uploadPending()) << "decoded by its load";
    runFrames(2); // the loads' frame, then the next
    EXPECT_EQ(int(loaded[1]->uploadPending()) + int(loaded[2]->uploadPending()), 1);
    for (eng::Texture* texture : loaded) EXPECT_NE(texture->glName(), 0u);
}

TEST_F(TextureCacheTest, PrefetchOfAMissingOrBrokenFileWarnsOnceAndLoadsNothing) {
    const std::string broken = data.file("broken.png");
    std::ofstream(broken) << "not a picture at all";
    for (const std::string& file : {data.file("missing.png"), broken}) {
        for (bool settled : {false, true}) {
            LogCapture log;
            eng::TextureCache::get()->prefetch(file);
            if (settled) runFramesUntilSettled(file);
            EXPECT_EQ(eng::TextureCache::get()->load(file), nullptr) << file << " " << settled;
            EXPECT_EQ(warningsAbout(log, file), 1) << file << " " << settled;
        }
    }
}

void putChunk(std::string* png, const char* type, const std::string& body) {
    for (int shift = 24; shift >= 0; shift -= 8) png->push_back(static_cast<char>(body.size() >> shift));
    const std::string typed = type + body;
    *png += typed;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    for (int shift = 24; shift >= 0; shift -= 8) png->push_back(static_cast<char>(crc >> shift));
}

// A short, well-formed PNG whose header claims the size: eight bits of RGBA, and a few bytes of data.
std::string writeClaim(const TempDir& dir, uint32_t width, uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n", header;
    for (uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<char>(side >> shift));
    header += std::string("\x08\x06\x00\x00\x00", 5);
    putChunk(&png, "IHDR", header);
    const Bytef zeros[16] = {};
    Bytef packed[64];
    uLongf packedBytes = sizeof packed;
    EXPECT_EQ(compress(packed, &packedBytes, zeros, sizeof zeros), Z_OK);
    putChunk(&png, "IDAT", std::string(reinterpret_cast<char*>(packed), packedBytes));
    putChunk(&png, "IEND", "");
    const std::string path = dir.file("claims-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    std::ofstream(path, std::ios::binary) << png;
    return path;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A header claiming more than a texture can be, or more than the file holds, is refused from the header
// alone, with or without a GL context and ahead of the frames too: no pixel memory is taken for it.
TEST_F(TextureCacheTest, AHeaderClaimingAHugeSizeIsRefusedBeforeItsPixelsAreTaken) {
    struct Claim {
        uint32_t width, height;
    };
    const long kMostGrowthKilobytes = 256 * 1024;
    eng::TextureCache* cache = eng::TextureCache::get();
    for (const Claim& claim : {Claim{16384, 16384}, Claim{32767, 32767}, Claim{32767, 1}, Claim{1, 20000}}) {
        const std::string file = writeClaim(data, claim.width, claim.height);
        ASSERT_LT(eng::Files::get()->readAll(file).size(), 100u);
        for (const char* path : {"drawn", "ahead", "no context"}) {
            const std::string how = file + " " + path;
            const long before = peakKilobytes();
            LogCapture log;
            eng::View::shared()->setCanDraw(std::string(path) != "no context");
            if (std::string(path) == "ahead") {
                cache->prefetch(file);
                runFramesUntilSettled(file);
            }
            EXPECT_EQ(cache->load(file), nullptr) << how;
            eng::View::shared()->setCanDraw(true);
            EXPECT_EQ(warningsAbout(log, file), 1) << how;
            EXPECT_TRUE(log.contains("its header claims " + std::to_string(claim.width) + " x " +
                                     std::to_string(claim.height)))
                << how;
            EXPECT_LT(peakKilobytes() - before, kMostGrowthKilobytes) << how;
        }
    }
}

// A prefetch let go of, decoded or still decoding, leaves nothing behind: a later load decodes the file anew.
TEST_F(TextureCacheTest, ADroppedPrefetchIsDecodedAgainByItsLoad) {
    const std::string file = writePattern(data);
    eng::TextureCache* cache = eng::TextureCache::get();
    const eng::Image want = drawn(cache->load(file));
    cache->removeAll();
    for (bool decoded : {false, true}) {
        cache->prefetch(file);
        if (decoded) runFramesUntilSettled(file);
        cache->dropPrefetch(file);
        EXPECT_FALSE(cache->prefetchSettled(file)) << decoded;
        eng::Director::get()->mainLoop(1.f / 60.f);
        EXPECT_EQ(cache->find(file), nullptr) << decoded;
        eng::Texture* texture = cache->load(file);
        ASSERT_NE(texture, nullptr) << decoded;
        EXPECT_TRUE(samePixels(drawn(texture), want)) << decoded;
        cache->removeAll();
    }
}

// A texture removed while still held and added back is what a load gives, with its pixels, and without a
// second decode; a file cached again meanwhile keeps its own texture.
TEST_F(TextureCacheTest, ARemovedTextureAddedBackIsWhatALoadGives) {
    const std::string file = writePattern(data);
    eng::TextureCache* cache = eng::TextureCache::get();
    eng::Texture* texture = cache->load(file);
    ASSERT_NE(texture, nullptr);
    const eng::Image want = drawn(texture);
    texture->retain();
    cache->remove(texture);
    EXPECT_EQ(cache->find(file), nullptr);
    cache->add(texture);
    texture->release();
    EXPECT_EQ(cache->load(file), texture);
    EXPECT_TRUE(samePixels(drawn(texture), want));

    texture->retain();
    cache->remove(texture);
    eng::Texture* anew = cache->load(file);
    cache->add(texture);
    EXPECT_EQ(cache->load(file), anew);
    texture->release();
}

// An atlas uploaded just after another of its size was deleted takes the storage the driver still holds for it:
// it shows its own pixels, filtered and clamped as a new texture is, whatever the deleted one was given. A deleted
// texture no upload takes is let go of by the end of the frame after, and at once by an upload of another size.
TEST_F(TextureCacheTest, AnUploadIntoADeletedTexturesStorageShowsItsOwnPixels) {
    const std::string old = writePattern(data), fresh = writePattern(data, "fresh.png", 40);
    const std::string small = writePattern(data, "small.png", 0, kSide / 2);
    eng::TextureCache* cache = eng::TextureCache::get();
    const float kShift = 0.5f;
    const eng::Image want = drawn(cache->load(fresh), kShift);
    cache->removeAll();
    const auto deleted = [&](bool given) {
        eng::Texture* texture = cache->load(old);
        drawn(texture);
        if (given) texture->setParameters(GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT);
        const unsigned name = texture->glName();
        cache->remove(texture);
        return name;
    };
    for (bool given : {false, true}) {
        deleted(given);
        eng::Texture* texture = cache->load(fresh);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(samePixels(drawn(texture, kShift), want)) << "the deleted one given its own filters: " << given;
        cache->removeAll();
    }
    unsigned name = deleted(false);
    runFrames(2);
    EXPECT_FALSE(glIsTexture(name)) << "let go of by the end of the frame after its deletion";
    name = deleted(false);
    ASSERT_NE(cache->load(small), nullptr);
    EXPECT_FALSE(glIsTexture(name)) << "let go of before another size's upload";
}

// The decodes are still running when the cache lets go of them, and when the process ends.
TEST_F(TextureCacheTest, TeardownWithPrefetchesInFlight) {
    eng::TextureCache* cache = eng::TextureCache::get();
    for (const char* atlas : {"Atlas_tovik_HD.png", "Atlas_obstacles_summer_HD.png"}) cache->prefetch(atlas);
    cache->removeAll();
    EXPECT_EQ(cache->size(), 0u);
    eng::Texture* again = cache->load("Atlas_tovik_HD.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pixelWidth(), 2048);
    cache->prefetch("Atlas_obstacles_summer_HD.png");
}

} // namespace
