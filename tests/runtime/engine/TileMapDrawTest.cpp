#include "runtime/engine/TileMapNode.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <fstream>
#include <gtest/gtest.h>

#include "runtime/engine/Director.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapLayer.h"
#include "runtime/engine/View.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Each quarter of a tile has its own brightness, colour / divisor, so that flips show.
const int kShade[2][2] = {{1, 2}, {3, 4}}; // [bottom][right]

Rgb shaded(Rgb c, int divisor) { return {c.r / divisor, c.g / divisor, c.b / divisor}; }

// Four tiles in a row.
void writeTiles(const std::string& path, const Rgb (&colours)[4], int tilePixels) {
    eng::Image image(4 * tilePixels, tilePixels);
    const int half = tilePixels / 2;
    for (int y = 0; y < tilePixels; ++y)
        for (int x = 0; x < 4 * tilePixels; ++x) {
            const Rgb c = colours[x / tilePixels];
            const int shade = kShade[y / half][x % tilePixels / half];
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(c.r / shade), p[1] = static_cast<uint8_t>(c.g / shade);
            p[2] = static_cast<uint8_t>(c.b / shade), p[3] = 255;
        }
    ASSERT_TRUE(image.savePng(path));
}

const Rgb kOwn[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
const Rgb kWinter[4] = {{0, 255, 255}, {255, 0, 255}, {255, 255, 0}, {254, 128, 0}};
const Rgb kWinterHd[4] = {{128, 254, 0}, {0, 128, 254}, {254, 0, 128}, {64, 64, 64}};

// A 4 x 4 map of 16-pixel tiles on one tileset, rows from the top. Flipped: 2147483649 is tile 1 left to right,
// 1073741826 tile 2 upside down, 536870915 tile 3 across its diagonal.
const char* const kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="4" height="4" tilewidth="16"
     tileheight="16" infinite="0">
 <tileset firstgid="1" name="own" tilewidth="16" tileheight="16" tilecount="4" columns="4">
  <image source="own.png" width="64" height="16"/>
 </tileset>
 <layer id="1" name="Tile Layer 1" width="4" height="4">
  <data encoding="csv">
1,2,3,4,
4,3,2,1,
2,3,1073741826,536870915,
2147483649,4,0,0
</data>
 </layer>
 <layer id="2" name="Hidden" width="4" height="4" visible="0">
  <data encoding="csv">4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4</data>
 </layer>
 <layer id="3" name="Faded" width="4" height="4" opacity="0.5">
  <data encoding="csv">0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4</data>
 </layer>
</map>
)";

class TileMapDrawTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(startGL(64, 64));
        writeTiles(data.file("own.png"), kOwn, 16);
        writeTiles(data.file("winter.png"), kWinter, 16);
        std::ofstream(data.file("river.tmx")) << kMap;
        scene = eng::Scene::create();
        eng::Director::get()->runWithScene(scene);
    }

    eng::TileMapNode* show(bool hd, const std::string& tileset, const std::string& file = "") {
        eng::TileMapNode* map = eng::TileMapNode::load(file.empty() ? data.file("river.tmx") : file, hd, tileset);
        EXPECT_NE(map, nullptr);
        if (!map) return nullptr;
        scene->addChild(map);
        runFrames(1);
        return map;
    }

    // A pixel of the frame, x from the left and y from the top.
    void expectColour(int x, int y, Rgb want) {
        const eng::Image frame = gl.readFrame();
        const uint8_t* p = frame.pixel(x, y);
        EXPECT_NEAR(p[0], want.r, 3) << x << "," << y;
        EXPECT_NEAR(p[1], want.g, 3) << x << "," << y;
        EXPECT_NEAR(p[2], want.b, 3) << x << "," << y;
    }

    eng::Scene* scene = nullptr;
};

TEST_F(TileMapDrawTest, TilesAppearInTheirCellsFlippedAsMarked) {
    LogCapture log;
    ASSERT_NE(show(false, ""), nullptr);
    EXPECT_TRUE(log.lines().empty());
    enum { H = 1, V = 2, D = 4 };
    const struct Cell {
        int gid, flips;
    } grid[4][4] = {{{1, 0}, {2, 0}, {3, 0}, {4, 0}},
                    {{4, 0}, {3, 0}, {2, 0}, {1, 0}},
                    {{2, 0}, {3, 0}, {2, V}, {3, D}},
                    {{1, H}, {4, 0}, {0, 0}, {0, 0}}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3 + (row < 3); ++column) { // the last cell lies under the faded layer
            const Cell cell = grid[row][column];
            for (int bottom = 0; bottom < 2; ++bottom)
                for (int right = 0; right < 2; ++right) {
                    // The quarter of the image each quarter of the cell shows, undoing the flips in turn.
                    int y = bottom, x = right;
                    if (cell.flips & V) y = 1 - y;
                    if (cell.flips & H) x = 1 - x;
                    if (cell.flips & D) std::swap(x, y);
                    const Rgb want = cell.gid ? shaded(kOwn[cell.gid - 1], kShade[y][x]) : Rgb{0, 0, 0};
                    SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
                    expectColour(column * 16 + 4 + right * 8, row * 16 + 4 + bottom * 8, want);
                }
        }
}

TEST_F(TileMapDrawTest, HiddenLayersAreSkippedAndFadedOnesBlend) {
    ASSERT_NE(show(false, ""), nullptr);
    // Two visible layers on one tileset: one draw call each.
    EXPECT_EQ(eng::RenderStats::get()->drawCallsLastFrame(), 2u);
    expectColour(52, 52, {128, 128, 128}); // half of white over the empty cell's black
    expectColour(40, 52, {0, 0, 0});
}

// A map is loaded well before it shows; its layers draw the image they were loaded with even when the image's file
// changed and left the cache meanwhile, and a layer hidden at first shows its tiles once made visible.
TEST_F(TileMapDrawTest, ALayerFirstDrawnLongAfterItsLoadDrawsWhatItWasLoadedWith) {
    eng::TileMapNode* map = eng::TileMapNode::load(data.file("river.tmx"), false, "");
    ASSERT_NE(map, nullptr);
    eng::TextureCache::get()->removeAll();
    writeTiles(data.file("own.png"), kWinter, 16);
    scene->addChild(map);
    runFrames(1);
    expectColour(4, 4, shaded(kOwn[0], kShade[0][0]));
    expectColour(44, 52, {0, 0, 0});
    map->getLayer("Hidden")->setVisible(true);
    runFrames(1);
    expectColour(44, 52, shaded(kOwn[3], kShade[0][1]));
}

// A layer draws only the tiles the frame reaches: out of the frame it takes no draw call, and the tiles cut by the
// frame's edges still show once the map has moved there.
TEST_F(TileMapDrawTest, OnlyTheTilesInTheFrameAreDrawnWhereverTheMapMoves) {
    eng::TileMapNode* map = show(false, "");
    ASSERT_NE(map, nullptr);
    map->setPosition(eng::Point(-200, 0));
    runFrames(1);
    EXPECT_EQ(eng::RenderStats::get()->drawCallsLastFrame(), 0u);
    expectColour(32, 32, {0, 0, 0});
    // Half a cell past the left edge and two rows above the top: the cells at the corner show a quarter each.
    map->setPosition(eng::Point(-24, 40));
    runFrames(1);
    expectColour(4, 4, shaded(kOwn[2], kShade[1][1]));   // third row, second cell: its bottom right
    expectColour(4, 12, shaded(kOwn[3], kShade[0][1]));  // last row, second cell: its top right
    expectColour(12, 20, {0, 0, 0});                     // an empty cell
    expectColour(28, 20, shaded(kOwn[3], 2 * kShade[1][0])); // the faded layer's one tile, at half
}

TEST_F(TileMapDrawTest, TheTilesetNameChoosesTheImageAndHdItsLargerVariant) {
    struct Case {
        bool hd;
        const char* tileset;
        bool withHdImage;
        const Rgb* colours;
        float tilePoints;
    } cases[] = {
        {false, "winter", false, kWinter, 16},
        {true, "winter", false, kWinter, 32},  // the plain image, twice as large
        {true, "winter", true, kWinterHd, 32}, // the HD image at the same proportions
        {true, "", false, kOwn, 32},           // no season: the map's own image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tileset) + (c.hd ? " hd" : "") + (c.withHdImage ? " with HD image" : ""));
        scene->removeAllChildren(true);
        eng::TextureCache::get()->removeAll();
        std::remove(data.file("winter_HD.png").c_str());
        if (c.withHdImage) writeTiles(data.file("winter_HD.png"), kWinterHd, 32);
        LogCapture log;
        eng::TileMapNode* map = show(c.hd, c.tileset);
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(map->getTileSize(), eng::Size(c.tilePoints, c.tilePoints));
        // The frame shows the map's bottom rows: the bottom-left cell is tile 1 flipped left to right.
        const int cell = static_cast<int>(c.tilePoints);
        const int top = 64 - cell + cell / 4;
        expectColour(cell / 4, top, shaded(c.colours[0], 2));
        expectColour(cell * 3 / 4, top, c.colours[0]);
        expectColour(cell + cell / 4, top, c.colours[3]);
    }
}

TEST_F(TileMapDrawTest, AMissingSeasonImageFallsBackToTheMapsOwn) {
    LogCapture log;
    ASSERT_NE(show(true, "autumn"), nullptr);
    EXPECT_TRUE(log.contains("finds no tileset image \"" + data.file("autumn.png") + "\" and draws its own"));
    expectColour(8, 40, shaded(kOwn[0], 2));
}

TEST_F(TileMapDrawTest, AMapLoadedWithoutAContextDrawsOnceTheTexturesAreReloaded) {
    eng::View::shared()->setCanDraw(false);
    eng::TileMapNode* map = eng::TileMapNode::load(data.file("river.tmx"), false, "winter");
    ASSERT_NE(map, nullptr);
    scene->addChild(map);
    runFrames(1);
    eng::View::shared()->setCanDraw(true);
    eng::Director::get()->reloadAllTextures();
    runFrames(1);
    expectColour(20, 52, kWinter[3]);
}

const std::string kFixtures = TOVIK_FIXTURES_DIR "/tmx/";
const Rgb kBlack = {0, 0, 0};
// The 2 x 2 grids of the fixtures' 16-pixel tiles (grid_tiles.png) and 32-pixel tiles (grid_tiles_HD.png and
// grid_winter.png), in tile order.
const Rgb kGrid[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
const Rgb kGridHd[4] = {{128, 0, 0}, {0, 128, 0}, {0, 0, 128}, {128, 128, 128}};
const Rgb kGridWinter[4] = {{0, 255, 255}, {255, 0, 255}, {255, 255, 0}, {255, 128, 0}};

TEST_F(TileMapDrawTest, ATilesetWithoutItsImageSizeIsCutByTheImageItself) {
    struct Case {
        bool hd;
        const char* tileset;
        const Rgb* colours;
    } cases[] = {
        {false, "", kGrid},
        {true, "", kGridHd},                // the HD image, twice as large, at the same proportions
        {false, "grid_winter", kGridWinter}, // a larger season image at the same proportions
        {true, "grid_winter", kGridWinter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tileset) + (c.hd ? " hd" : ""));
        scene->removeAllChildren(true);
        LogCapture log;
        ASSERT_NE(show(c.hd, c.tileset, kFixtures + "no_image_size.tmx"), nullptr);
        // Two rows of four tiles: 1 2 3 4 above 5 0 7 0, where 5 and 7 lie below the image.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.texts()[0].find("draws no tiles 4, 6 of its tileset \"grid\": they lie outside its image of "
                                      "32 x 32 pixels"),
                  std::string::npos)
            << log.texts()[0];
        const int cell = c.hd ? 32 : 16;
        for (int column = 0; column < 4 && column * cell < 64; ++column)
            expectColour(column * cell + cell / 2, 64 - 2 * cell + cell / 2, c.colours[column]);
        expectColour(cell / 2, 64 - cell / 2, kBlack);
    }
}

TEST_F(TileMapDrawTest, WithoutItsOwnImageTheImageDrawnGivesTheSize) {
    const std::string map = data.file("gone.tmx");
    std::ofstream(map) << R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="4" height="1" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="gone" tilewidth="16" tileheight="16">
  <image source="gone.png"/>
 </tileset>
 <layer name="Tile Layer 1" width="4" height="1">
  <data encoding="csv">1,4,5,17</data>
 </layer>
</map>
)";
    writeTiles(data.file("season.png"), kWinter, 16); // 64 x 16: four columns, one row
    LogCapture log;
    ASSERT_NE(show(false, "season", map), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.texts()[0].find("draws no tiles 4, 16 of its tileset \"gone\": they lie outside its image of 64 x "
                                  "16 pixels"),
              std::string::npos)
        << log.texts()[0];
    // The top-left quarter of each cell, where the tiles are unshaded.
    expectColour(4, 52, kWinter[0]);
    expectColour(20, 52, kWinter[3]);
    expectColour(36, 52, kBlack);
}

TEST_F(TileMapDrawTest, TheColourKeyOfAnImageIsTransparent) {
    LogCapture log;
    ASSERT_NE(show(false, "", kFixtures + "colour_key.tmx"), nullptr);
    EXPECT_TRUE(log.lines().empty());
    // Two cells on a blue ground: the first from the keyed tileset, the second from the same image unkeyed;
    // the tile's left half is the key colour, its right half yellow.
    const Rgb blue = {0, 0, 255}, yellow = {255, 255, 0}, magenta = {255, 0, 255};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as loaded" : "after reloading the textures");
        expectColour(4, 56, blue);
        expectColour(12, 56, yellow);
        expectColour(20, 56, magenta);
        expectColour(28, 56, yellow);
        eng::Director::get()->reloadAllTextures();
        runFrames(1);
    }
}

TEST_F(TileMapDrawTest, TilesAreDrawnShiftedByTheirTilesetsOffset) {
    for (bool hd : {false, true}) {
        SCOPED_TRACE(hd ? "hd" : "");
        scene->removeAllChildren(true);
        ASSERT_NE(show(hd, "", kFixtures + "tile_offset.tmx"), nullptr);
        // The last tile, in the bottom row's second cell, moved 4 pixels of the file right and 8 up.
        const int cell = hd ? 32 : 16, k = hd ? 2 : 1;
        const int left = cell + 4 * k, top = 64 - cell - 8 * k;
        const Rgb tile = hd ? kGridHd[3] : kGrid[3];
        expectColour(left + 2, top + 2, tile);
        expectColour(left + cell / 2, top + cell - 2, tile);
        expectColour(cell + 2, 62, kBlack);
        expectColour(left + 2, top - 2, kBlack);
    }
}

// An image of 16 rows made of upright stripes, each so many pixels wide in one RGBA colour, left to right.
struct Stripe {
    int width;
    uint8_t rgba[4];
};
void writeStripes(const std::string& path, std::initializer_list<Stripe> stripes) {
    int width = 0;
    for (const Stripe& s : stripes) width += s.width;
    eng::Image image(width, 16);
    for (int y = 0; y < 16; ++y) {
        int x = 0;
        for (const Stripe& s : stripes)
            for (int end = x + s.width; x < end; ++x) std::copy_n(s.rgba, 4, image.pixel(x, y));
    }
    ASSERT_TRUE(image.savePng(path));
}

// An opaque ground, a tile clear on its right half, a faded white tile and a half-transparent sprite drawn after
// the map: each shows what lies beneath it as blending gives, whether or not the opaque tiles were blended.
TEST_F(TileMapDrawTest, WhatIsSeenThroughShowsTheOpaqueGroundBeneathIt) {
    // Red, white, then blue with a clear right half.
    writeStripes(data.file("ground.png"),
                 {{16, {255, 0, 0, 255}}, {16, {255, 255, 255, 255}}, {8, {0, 0, 255, 255}}, {8, {0, 0, 0, 0}}});
    std::ofstream(data.file("ground.tmx")) << R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="4" height="4" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="ground" tilewidth="16" tileheight="16" tilecount="3" columns="3">
  <image source="ground.png" width="48" height="16"/>
 </tileset>
 <layer name="Ground" width="4" height="4">
  <data encoding="csv">1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</data>
 </layer>
 <layer name="Over" width="4" height="4">
  <data encoding="csv">3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0</data>
 </layer>
 <layer name="Faded" width="4" height="4" opacity="0.5">
  <data encoding="csv">0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0</data>
 </layer>
</map>
)";
    writeStripes(data.file("glass.png"), {{16, {0, 0, 255, 128}}});
    ASSERT_NE(show(false, "", data.file("ground.tmx")), nullptr);
    eng::Sprite* sprite = eng::Sprite::create(data.file("glass.png"));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(eng::Point(56, 8));
    scene->addChild(sprite);
    runFrames(1);
    expectColour(40, 40, {255, 0, 0});
    expectColour(12, 8, {255, 0, 0});     // the clear half of the tile over the ground
    expectColour(4, 8, {0, 0, 255});      // its opaque half
    expectColour(24, 8, {255, 128, 128}); // half of white over red
    expectColour(56, 56, {127, 0, 128});  // the sprite's half of blue over red
}

// A frame wholly under opaque tiles shows them; moved on, the part the map leaves shows the clear colour again,
// not the frame before.
TEST_F(TileMapDrawTest, WhereTheOpaqueGroundLeavesTheFrameItIsCleared) {
    writeStripes(data.file("red.png"), {{16, {255, 0, 0, 255}}});
    std::ofstream(data.file("red.tmx")) << R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="5" height="5" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="red" tilewidth="16" tileheight="16" tilecount="1" columns="1">
  <image source="red.png" width="16" height="16"/>
 </tileset>
 <layer name="Ground" width="5" height="5">
  <data encoding="csv">1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</data>
 </layer>
</map>
)";
    eng::TileMapNode* map = show(false, "", data.file("red.tmx"));
    ASSERT_NE(map, nullptr);
    for (const auto& corner : {std::make_pair(0, 0), std::make_pair(63, 0), std::make_pair(0, 63),
                               std::make_pair(63, 63)})
        expectColour(corner.first, corner.second, {255, 0, 0});
    map->setPosition(eng::Point(40, 0));
    runFrames(1);
    expectColour(10, 30, {0, 0, 0});
    expectColour(39, 63, {0, 0, 0});
    expectColour(50, 30, {255, 0, 0});
}

} // namespace
