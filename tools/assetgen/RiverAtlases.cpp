/*
 * Builds the sprite atlases as PNG files, each in a large size and at half that size. A list of
 * atlases pairs a base name with a rectangle lookup, a list of looks and a painter. For each entry
 * the large canvas is painted frame by frame, saved, averaged down and saved again. Two types with
 * one fish and three chaser atlases apiece, plus three obstacle atlases, make 11 entries and 22
 * files.
 */
#include "tools/assetgen/RiverAtlases.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/level/SeasonController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/ChaserPictures.h"
#include "tools/assetgen/FishPictures.h"
#include "tools/assetgen/ObstaclePictures.h"
#include "tools/assetgen/Pen.h"
#include "tools/assetgen/RiverLooks.h"

namespace {

// In pixels. It has to be even, since halving takes the pixels in blocks of two by two.
const int kHdSide = 2048;

using RectOf = eng::Rect (*)(int);
// Draws a look about the pen's origin, the frame's middle, in HD pixels of a frame w x h.
using Painter = std::function<void(Pen&, const RiverLooks::Look&, float w, float h)>;

struct Atlas {
    std::string base;
    RectOf rectOf;
    // The index is the frame number: looks[i] is painted into rectOf(i), so the order must match
    // the sheet's table.
    std::vector<RiverLooks::Look> looks;
    Painter painter;
};

// The painters run after these loops have ended, so they capture type and season by value; a
// reference would dangle.
std::vector<Atlas> atlases() {
    std::vector<Atlas> list;
    for (int type = 0; type < 2; ++type) {
        const auto t = static_cast<TOVIKTYPE::TYPE>(type);
        list.push_back({TextureSheet_tovik::getAtlasBaseName(t), &TextureSheet_tovik::getRectHD,
                        RiverLooks::fish(TextureSheet_tovik::kEmptyFrame),
                        [type](Pen& pen, const RiverLooks::Look& look, float, float) {
                            FishPictures::paint(pen, look, type);
                        }});
        for (int season = 0; season < 3; ++season)
            list.push_back({TextureSheet_pelinora::getAtlasBaseName(t, static_cast<SEASONS::SEASON>(season)),
                            &TextureSheet_pelinora::getRectHD, RiverLooks::chaser(TextureSheet_pelinora::kEmptyFrame),
                            [type, season](Pen& pen, const RiverLooks::Look& look, float, float) {
                                ChaserPictures::paint(pen, look, type, season);
                            }});
    }
    for (int season = 0; season < 3; ++season)
        list.push_back({TextureSheet_obstacles::getAtlasBaseName(static_cast<SEASONS::SEASON>(season), false),
                        &TextureSheet_obstacles::getRectHD, RiverLooks::obstacles(TextureSheet_obstacles::kEmptyFrame),
                        [season](Pen& pen, const RiverLooks::Look& look, float w, float h) {
                            ObstaclePictures::paint(pen, look, season, w, h);
                        }});
    return list;
}

Canvas paintHd(const Atlas& atlas) {
    Canvas canvas(kHdSide, kHdSide, {0, 0, 0, 0});
    for (size_t frame = 0; frame < atlas.looks.size(); ++frame) {
        const eng::Rect r = atlas.rectOf(static_cast<int>(frame));
        // Rounded outwards, so that a frame with fractional edges keeps its border pixels: 10.5 to
        // 20.25 becomes 10 to 21.
        const int x0 = static_cast<int>(std::floor(r.minX())), y0 = static_cast<int>(std::floor(r.minY()));
        const int x1 = static_cast<int>(std::ceil(r.maxX())), y1 = static_cast<int>(std::ceil(r.maxY()));
        // Each picture stays inside its own frame: neighbours in the sheet touch.
        Pen pen(canvas, x0, y0, x1 - x0, y1 - y0);
        // The origin is the middle of the exact rectangle, not of the rounded one. The pen is new
        // for every frame, so a painter that moves it does not shift the next picture.
        pen.place(r.minX() + r.size.width / 2, r.minY() + r.size.height / 2, 1.f);
        atlas.painter(pen, atlas.looks[frame], r.size.width, r.size.height);
    }
    return canvas;
}

// The small atlas is the large one at half the size, each pixel the mean of four.
Canvas halve(Canvas& hd) {
    const int side = hd.image().width() / 2;
    Canvas small(side, side, {0, 0, 0, 0});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int alpha = 0, rgb[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const uint8_t* p = hd.image().pixel(2 * x + k % 2, 2 * y + k / 2);
                alpha += p[3];
                // Colours are weighted by alpha, so that transparent pixels do not darken an edge.
                // One opaque red pixel among three clear ones stays full red, with an alpha of 255
                // / 4 = 63; a plain mean would make it dark red.
                for (int c = 0; c < 3; ++c) rgb[c] += p[c] * p[3];
            }
            uint8_t* out = small.image().pixel(x, y);
            // Four clear pixels have no weight to divide by, and come out as zeros.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(alpha ? rgb[c] / alpha : 0);
            out[3] = static_cast<uint8_t>(alpha / 4);
        }
    return small;
}

} // namespace

bool RiverAtlases::generate(const std::string& outDir) {
    bool ok = true;
    for (const Atlas& atlas : atlases()) {
        Canvas hd = paintHd(atlas);
        // Saving comes before `&& ok`, so a failure is remembered without keeping the later
        // atlases from being written.
        ok = hd.save(outDir + "/" + atlas.base + "_HD.png") && ok;
        ok = halve(hd).save(outDir + "/" + atlas.base + ".png") && ok;
    }
    return ok;
}
