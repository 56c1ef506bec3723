#include "tools/assetgen/RiverAtlases.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/level/SeasonController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GlyphPainter.h"

namespace {

const int kHdSide = 2048;

using RectOf = eng::Rect (*)(int);

struct Atlas {
    std::string base;
    RectOf rectOf;
    int frames;
    Rgba tint; // tells the variants apart on a screenshot
};

std::vector<Atlas> atlases() {
    std::vector<Atlas> list;
    const Rgba typeTint[2] = {{230, 140, 40, 255}, {60, 150, 230, 255}};
    const Rgba seasonTint[3] = {{70, 170, 70, 255}, {190, 110, 40, 255}, {170, 200, 230, 255}};
    for (int type = 0; type < 2; ++type) {
        const auto t = static_cast<TOVIKTYPE::TYPE>(type);
        list.push_back({TextureSheet_tovik::getAtlasBaseName(t), &TextureSheet_tovik::getRectHD,
                        TextureSheet_tovik::kEmptyFrame, typeTint[type]});
        for (int season = 0; season < 3; ++season)
            list.push_back({TextureSheet_pelinora::getAtlasBaseName(t, static_cast<SEASONS::SEASON>(season)),
                            &TextureSheet_pelinora::getRectHD, TextureSheet_pelinora::kEmptyFrame,
                            seasonTint[season]});
    }
    for (int season = 0; season < 3; ++season)
        list.push_back({TextureSheet_obstacles::getAtlasBaseName(static_cast<SEASONS::SEASON>(season), false),
                        &TextureSheet_obstacles::getRectHD, TextureSheet_obstacles::kEmptyFrame, seasonTint[season]});
    return list;
}

// Neighbouring frames get different shades so their edges show.
Rgba shade(Rgba tint, int frame) {
    const int step = (frame % 4) * 24;
    auto darker = [step](uint8_t c) { return static_cast<uint8_t>(c > step ? c - step : 0); };
    return {darker(tint.r), darker(tint.g), darker(tint.b), 255};
}

bool paint(const Atlas& atlas, float scale, const std::string& path, GlyphPainter& font) {
    const int side = static_cast<int>(kHdSide * scale);
    Canvas canvas(side, side, {0, 0, 0, 0});
    const Rgba ink = {255, 255, 255, 255};
    for (int frame = 0; frame < atlas.frames; ++frame) {
        const eng::Rect r = atlas.rectOf(frame);
        const int x0 = static_cast<int>(std::floor(r.minX() * scale));
        const int y0 = static_cast<int>(std::floor(r.minY() * scale));
        const int w = static_cast<int>(std::ceil(r.maxX() * scale)) - x0;
        const int h = static_cast<int>(std::ceil(r.maxY() * scale)) - y0;
        canvas.fillRect(x0, y0, w, h, shade(atlas.tint, frame));
        canvas.strokeRect(x0, y0, w, h, 1, ink);
        const std::string size = std::to_string(static_cast<int>(r.size.width)) + "x" +
                                 std::to_string(static_cast<int>(r.size.height));
        canvas.drawLabel(font, std::to_string(frame), x0 + 2, y0 + 2, w - 4, h / 2 - 2, ink);
        canvas.drawLabel(font, size, x0 + 2, y0 + h / 2, w - 4, h / 4, ink);
    }
    return canvas.save(path);
}

} // namespace

bool RiverAtlases::generate(const std::string& outDir, const std::string& fontDir) {
    GlyphPainter font(fontDir + "/DejaVuSans-Bold.ttf");
    bool ok = font.ok();
    for (const Atlas& atlas : atlases()) {
        ok = paint(atlas, 1.f, outDir + "/" + atlas.base + "_HD.png", font) && ok;
        ok = paint(atlas, 0.5f, outDir + "/" + atlas.base + ".png", font) && ok;
    }
    return ok;
}
