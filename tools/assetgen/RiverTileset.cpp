#include "tools/assetgen/RiverTileset.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/XmlText.h"

const char* const RiverTileset::File = "testmap.tsx";

namespace {

const int kColumns = 8;

const int kStarId = 11;

int rowsOfTiles() { return (RiverTileset::tileCount() + kColumns - 1) / kColumns; }

struct Season {
    const char* image; // without ".png"; the loader takes this name as the season's tileset name
    Rgba water, bank, shore, bush;
};

const Season kSeasons[] = {
    {"testmap_summer", {38, 110, 200, 255}, {76, 150, 60, 255}, {206, 186, 126, 255}, {40, 100, 40, 255}},
    {"testmap_autumn", {46, 96, 150, 255}, {168, 110, 44, 255}, {190, 150, 96, 255}, {130, 60, 30, 255}},
    {"testmap_winter", {140, 196, 226, 255}, {232, 238, 244, 255}, {176, 198, 214, 255}, {150, 170, 190, 255}},
};

// Where a tile is bank: u to the right and v down, both 0 to 1. Each slanted border is bank on the side of
// its name, so that the bank query's edge runs along the drawn diagonal.
bool isBank(RiverTileset::Tile tile, float u, float v) {
    switch (tile) {
    case RiverTileset::Bank:
    case RiverTileset::BankBush:
    case RiverTileset::BorderLeft:
    case RiverTileset::BorderRight: return true;
    case RiverTileset::BorderUpperLeft: return u < 1 - v;
    case RiverTileset::BorderLowerLeft: return u < v;
    case RiverTileset::BorderUpperRight: return u > v;
    case RiverTileset::BorderLowerRight: return u > 1 - v;
    default: return false;
    }
}

// Distance (in tiles) from the pixel to the bank's edge on the water side, for the strip of shore.
float toWaterEdge(RiverTileset::Tile tile, float u, float v) {
    switch (tile) {
    case RiverTileset::BorderLeft: return 1 - u;
    case RiverTileset::BorderRight: return u;
    case RiverTileset::BorderUpperLeft: return (1 - v - u) * 0.7071f;
    case RiverTileset::BorderLowerLeft: return (v - u) * 0.7071f;
    case RiverTileset::BorderUpperRight: return (u - v) * 0.7071f;
    case RiverTileset::BorderLowerRight: return (u - (1 - v)) * 0.7071f;
    default: return 1;
    }
}

// A fixed speckle per pixel, the same in every build.
bool speckle(int x, int y, int every) {
    const unsigned hash = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
    return hash % static_cast<unsigned>(every) == 0;
}

// A marker is a diamond on water: the star's yellow, every other id a colour of its own.
Rgba markerColour(int spawnId) {
    if (spawnId == kStarId) return {250, 220, 40, 255};
    return {static_cast<uint8_t>(spawnId * 53 % 256), static_cast<uint8_t>(spawnId * 97 % 256),
            static_cast<uint8_t>(spawnId * 151 % 256), 255};
}

Rgba colourAt(RiverTileset::Tile tile, const Season& s, float u, float v, int x, int y) {
    if (tile >= RiverTileset::FirstSpawnMarker) {
        if (std::abs(u - 0.5f) + std::abs(v - 0.5f) < 0.35f)
            return markerColour(RiverTileset::spawnIds()[tile - RiverTileset::FirstSpawnMarker]);
        return s.water;
    }
    if (!isBank(tile, u, v)) {
        const bool ripple = tile == RiverTileset::WaterRipple && static_cast<int>(v * 8) % 4 == 1 &&
                            static_cast<int>(u * 8 + v * 8) % 3 != 0;
        return ripple ? Rgba{static_cast<uint8_t>(s.water.r + 30), static_cast<uint8_t>(s.water.g + 30),
                             static_cast<uint8_t>(std::min(255, s.water.b + 30)), 255}
                      : s.water;
    }
    if (toWaterEdge(tile, u, v) < 0.14f) return s.shore;
    if (tile == RiverTileset::BankBush && (u - 0.5f) * (u - 0.5f) + (v - 0.45f) * (v - 0.45f) < 0.07f) return s.bush;
    return speckle(x, y, 9) ? s.bush : s.bank;
}

bool paint(const Season& season, int tilePixels, const std::string& path) {
    Canvas canvas(kColumns * tilePixels, rowsOfTiles() * tilePixels, {0, 0, 0, 0});
    eng::Image& image = canvas.image();
    for (int t = 0; t < RiverTileset::tileCount(); ++t) {
        const auto tile = static_cast<RiverTileset::Tile>(t);
        const int x0 = t % kColumns * tilePixels, y0 = t / kColumns * tilePixels;
        for (int y = 0; y < tilePixels; ++y)
            for (int x = 0; x < tilePixels; ++x) {
                const float u = (x + 0.5f) / tilePixels, v = (y + 0.5f) / tilePixels;
                // Speckles follow the design pixel, so HD art shows the same pattern.
                const int scale = tilePixels / RiverTileset::TilePixels;
                const Rgba c = colourAt(tile, season, u, v, (x0 + x) / scale, (y0 + y) / scale);
                uint8_t* p = image.pixel(x0 + x, y0 + y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
    }
    return canvas.save(path);
}

struct TileProperty {
    RiverTileset::Tile tile;
    const char* name;
    const char* value;
};

// The marks the bank grid reads; no bank tile carries a spawn id.
const TileProperty kProperties[] = {
    {RiverTileset::BorderLeft, "border_left", "straight"},
    {RiverTileset::BorderRight, "border_right", "straight"},
    {RiverTileset::BorderUpperLeft, "border_left", "upper_left"},
    {RiverTileset::BorderLowerLeft, "border_left", "lower_left"},
    {RiverTileset::BorderUpperRight, "border_right", "upper_right"},
    {RiverTileset::BorderLowerRight, "border_right", "lower_right"},
};

void writeTile(std::ostringstream& out, int tile, const std::string& name, const std::string& value) {
    out << " <tile id=\"" << tile << "\">\n  <properties>\n   <property name=\"" << name << "\" value=\""
        << XmlText::escape(value) << "\"/>\n  </properties>\n </tile>\n";
}

bool writeTileset(const std::string& path) {
    const int px = RiverTileset::TilePixels;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<tileset version=\"1.10\" tiledversion=\"1.10.2\" name=\"testmap\" tilewidth=\"" << px << "\" tileheight=\""
        << px << "\" tilecount=\"" << kColumns * rowsOfTiles() << "\" columns=\"" << kColumns << "\">\n"
        << " <image source=\"" << kSeasons[0].image << ".png\" width=\"" << kColumns * px << "\" height=\""
        << rowsOfTiles() * px << "\"/>\n";
    for (const TileProperty& p : kProperties) writeTile(out, p.tile, p.name, p.value);
    for (int id : RiverTileset::spawnIds())
        writeTile(out, RiverTileset::markerTile(id), "spawn", std::to_string(id));
    out << "</tileset>\n";
    return XmlText::save(path, out.str());
}

} // namespace

const std::vector<int>& RiverTileset::spawnIds() {
    // Stars; rocks, logs, the blocker, boosts; zooms; piranhas, bridges; speed changes; the chaser's
    // canoe, runs and leave point; signs; the head start; power-up points; sound lines; tutorial prompts;
    // orange stars; then cliffs, stars in the air and under water, orange ones too, water waves, the advent
    // power-ups, plants, the fifth sound line and the fixed magnet. Each group after the others, so that
    // the earlier ids keep their tiles.
    static const std::vector<int> ids = {11, 1,  5,  6,  7,  8,  9,  10, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                         27, 28, 29, 30, 31, 32, 39, 40, 41, 42, 43, 45, 46, 47, 48, 49, 50, 51,
                                         52, 66, 67, 68, 69, 70, 71, 14, 2,  12, 13, 15, 16, 36, 37, 38, 44, 60,
                                         72, 73, 53, 54, 55, 56, 57, 58, 59, 65, 80};
    return ids;
}

int RiverTileset::markerTile(int spawnId) {
    const std::vector<int>& ids = spawnIds();
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == spawnId) return FirstSpawnMarker + static_cast<int>(i);
    return -1;
}

int RiverTileset::tileCount() { return FirstSpawnMarker + static_cast<int>(spawnIds().size()); }

bool RiverTileset::generate(const std::string& outDir) {
    bool ok = writeTileset(outDir + "/" + File);
    for (const Season& season : kSeasons) {
        ok = paint(season, TilePixels, outDir + "/" + season.image + ".png") && ok;
        ok = paint(season, 2 * TilePixels, outDir + "/" + season.image + "_HD.png") && ok;
    }
    return ok;
}
