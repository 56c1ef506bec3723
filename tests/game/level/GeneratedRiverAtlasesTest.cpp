/*
 * Reads the atlas images from the assets directory and checks their pixels against the frame
 * tables of the texture sheets. One test goes through each atlas in both sizes and looks at image
 * size, clear corners, a painted middle and movement between two frames. The other compares the
 * colours of three pictures with each other. Frame rectangles are in HD pixels, so for the
 * half-size image they are multiplied by 0.5 before a pixel is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"

namespace {

using RectOf = eng::Rect (*)(int);

// The base name lacks the size ending, which the test adds: _HD.png or .png.
struct AtlasFile {
    std::string base;
    RectOf rectOf;
    int rows;
};

// Two types with one atlas and three seasonal ones each make 8, and three seasons of obstacles
// bring it to 11, the number the first test expects.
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

// A frame that starts at x 100 and is 60 wide has its middle at 130, which is pixel 65 in the
// half-size image.
const uint8_t* middleOf(const eng::Image& image, const eng::Rect& r, float s) {
    return image.pixel(static_cast<int>((r.minX() + r.size.width / 2) * s), static_cast<int>((r.minY() + r.size.height / 2) * s));
}

// Sums the differences of red, green and blue, so it runs from 0 to 765. Alpha is left out: a
// clear and a painted pixel of the same colour count as equal.
int distance(const uint8_t* a, const uint8_t* b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]); }

// The frames of one sheet that a reader looks at: a picture with clear corners and a painted middle, and
// two frames of one animation that differ as it moves.
struct SheetCase {
    std::string prefix; // of the atlases' names
    RectOf rectOf;
    int picture;
    int first, second; // of one animation
};

// Matched against the start of an atlas name, so one row serves the seasonal variants of a sheet
// too. A new kind of atlas needs a row here, or the first test stops at its null check.
const SheetCase kSheets[] = {
    {"Atlas_tovik", &TextureSheet_tovik::getRectHD, 74, 74, 76},            // swimming: the tail sways
    {"Atlas_pingy", &TextureSheet_tovik::getRectHD, 74, 33, 39},            // jumping: higher, larger
    {"Atlas_pelinora", &TextureSheet_pelinora::getRectHD, 0, 0, 2},         // paddling
    {"Atlas_obstacles", &TextureSheet_obstacles::getRectHD, 56, 9, 12},     // a rock; flames flicker
};

// A failed read is recorded but does not end the test; the image is returned as it is, so callers
// check for empty before they touch pixels.
eng::Image load(const std::string& name) {
    eng::Image image;
    EXPECT_TRUE(image.loadPng(eng::Files::get()->readAll(name))) << name;
    return image;
}

// Every atlas a sheet may open exists in both sizes; its pictures sit inside their frames with clear margins,
// and an animation's frames differ.
TEST(GeneratedRiverAtlasesTest, EveryVariantDrawsPicturesInsideTheirFramesThatMoveWithTheAnimation) {
    eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR);
    const std::vector<AtlasFile> files = everyAtlas();
    EXPECT_EQ(files.size(), 11u);
    for (const AtlasFile& file : files)
        for (const bool hd : {true, false}) {
            const std::string name = file.base + (hd ? "_HD.png" : ".png");
            SCOPED_TRACE(name);
            const eng::Image image = load(name);
            ASSERT_FALSE(image.empty());
            const float s = hd ? 1.f : 0.5f;
            EXPECT_EQ(image.width(), static_cast<int>(2048 * s));
            EXPECT_EQ(image.height(), static_cast<int>(2048 * s));
            const SheetCase* sheet = nullptr;
            for (const SheetCase& c : kSheets)
                if (file.base.compare(0, c.prefix.size(), c.prefix) == 0) sheet = &c;
            ASSERT_NE(sheet, nullptr);
            const eng::Rect r = sheet->rectOf(sheet->picture);
            // Rounded inwards, so that at half size the samples do not fall into a neighbouring
            // frame: an edge at 101 becomes 50.5 and then 51, and a far edge at 201 becomes 100
            // and then 99.
            const int x0 = static_cast<int>(std::ceil(r.minX() * s)), y0 = static_cast<int>(std::ceil(r.minY() * s));
            const int x1 = static_cast<int>(r.maxX() * s) - 1, y1 = static_cast<int>(r.maxY() * s) - 1;
            for (const auto& corner : {std::make_pair(x0, y0), {x1, y0}, {x0, y1}, {x1, y1}})
                EXPECT_EQ(image.pixel(corner.first, corner.second)[3], 0) << "corner " << corner.first << "," << corner.second;
            EXPECT_EQ(middleOf(image, r, s)[3], 255);
            // The two frames, laid over each other, differ in many pixels.
            const eng::Rect a = sheet->rectOf(sheet->first), b = sheet->rectOf(sheet->second);
            int differing = 0;
            for (int y = 0; y < static_cast<int>(std::min(a.size.height, b.size.height) * s); ++y)
                for (int x = 0; x < static_cast<int>(std::min(a.size.width, b.size.width) * s); ++x)
                    differing += distance(image.pixel(static_cast<int>(a.minX() * s) + x, static_cast<int>(a.minY() * s) + y),
                                          image.pixel(static_cast<int>(b.minX() * s) + x, static_cast<int>(b.minY() * s) + y)) > 30;
            // A pixel counts when its colour distance is above 30. The half-size image has a
            // quarter of the pixels, so its limit falls from 40 to 10.
            EXPECT_GT(differing, 40 * s * s) << "frames " << sheet->first << " and " << sheet->second;
        }
    eng::Files::get()->setResourceRoot("");
}

// A player tells the fish, a rock and a star apart by their colours.
TEST(GeneratedRiverAtlasesTest, TheFishARockAndAStarDifferInColourAtTheirMiddles) {
    eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR);
    const eng::Image fish = load("Atlas_tovik_HD.png");
    const eng::Image river = load("Atlas_obstacles_summer_HD.png");
    ASSERT_FALSE(fish.empty() || river.empty());
    const uint8_t* body = middleOf(fish, TextureSheet_tovik::getRectHD(74), 1.f);
    const uint8_t* rock = middleOf(river, TextureSheet_obstacles::getRectHD(56), 1.f);
    const uint8_t* star = middleOf(river, TextureSheet_obstacles::getRectHD(112), 1.f);
    // The three pairs are each compared, since two colours that both differ from a third may still
    // be alike. The limit is twice the one used for moving pixels.
    EXPECT_GT(distance(body, rock), 60);
    EXPECT_GT(distance(body, star), 60);
    EXPECT_GT(distance(rock, star), 60);
    eng::Files::get()->setResourceRoot("");
}

} // namespace
