#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"

namespace {

using RectOf = eng::Rect (*)(int);

struct AtlasFile {
    std::string base;
    RectOf rectOf;
    int rows;
};

std::vector<AtlasFile> everyAtlas() {
    std::vector<AtlasFile> files;
    for (int type = 0; type < 2; ++type) {
        const auto t = static_cast<TOVIKTYPE::TYPE>(type);
        files.push_back({TextureSheet_tovik::getAtlasBaseName(t), &TextureSheet_tovik::getRectHD,
                         TextureSheet_tovik::kEmptyFrame});
        for (int season = 0; season < 3; ++season)
            files.push_back({TextureSheet_pelinora::getAtlasBaseName(t, static_cast<SEASONS::SEASON>(season)),
                             &TextureSheet_pelinora::getRectHD, TextureSheet_pelinora::kEmptyFrame});
    }
    for (int season = 0; season < 3; ++season)
        files.push_back({TextureSheet_obstacles::getAtlasBaseName(static_cast<SEASONS::SEASON>(season), false),
                         &TextureSheet_obstacles::getRectHD, TextureSheet_obstacles::kEmptyFrame});
    return files;
}

// Every atlas a sheet may open exists in both sizes, with each frame painted opaque at its place.
TEST(GeneratedRiverAtlasesTest, EveryVariantPaintsEveryFrameAtItsRow) {
    eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR);
    const std::vector<AtlasFile> files = everyAtlas();
    EXPECT_EQ(files.size(), 11u);
    for (const AtlasFile& file : files) {
        for (const bool hd : {true, false}) {
            const std::string name = file.base + (hd ? "_HD.png" : ".png");
            eng::Image image;
            ASSERT_TRUE(image.loadPng(eng::Files::get()->readAll(name))) << name;
            const float s = hd ? 1.f : 0.5f;
            EXPECT_EQ(image.width(), static_cast<int>(2048 * s)) << name;
            EXPECT_EQ(image.height(), static_cast<int>(2048 * s)) << name;
            for (int frame = 0; frame < file.rows; ++frame) {
                const eng::Rect r = file.rectOf(frame);
                const int cx = static_cast<int>((r.minX() + r.size.width / 2) * s);
                const int cy = static_cast<int>((r.minY() + r.size.height / 2) * s);
                EXPECT_EQ(image.pixel(cx, cy)[3], 255) << name << " frame " << frame;
            }
        }
    }
    eng::Files::get()->setResourceRoot("");
}

} // namespace
