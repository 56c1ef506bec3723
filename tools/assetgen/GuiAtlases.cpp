#include "tools/assetgen/GuiAtlases.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "tools/assetgen/BitmapFontMaker.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GlyphPainter.h"
#include "tools/assetgen/GuiAtlasSprites.h"
#include "tools/assetgen/GuiPictures.h"
#include "tools/assetgen/ShelfPacker.h"
#include "tools/assetgen/XmlText.h"

namespace {

const int kAtlasSize = 2048; // the nominal size the menus load the atlases with
const int kGap = 2;          // keeps filtering from bleeding between neighbours

// A season's pictures are its sprites' colours drawn towards its tint, so a screenshot tells which loaded.
struct Tint {
    Rgba colour;
    float share;
};

struct AtlasFile {
    const char* image;
    const char* table;
    unsigned atlas;
    Tint tint;
};

const Tint kNoTint = {{0, 0, 0, 255}, 0.f};
const AtlasFile kAtlases[] = {
    {"GuiAtlas_ingameHD.png", "GuiAtlas_ingame.xml", GuiAtlasSprites::InGame, kNoTint},
    {"GuiAtlas_start_summerHD.png", "GuiAtlas_start_summer.xml", GuiAtlasSprites::StartSummer, kNoTint},
    {"GuiAtlas_start_automnHD.png", "GuiAtlas_start_automn.xml", GuiAtlasSprites::StartAutomn,
     {{230, 110, 20, 255}, 0.5f}},
    {"GuiAtlas_start_winterHD.png", "GuiAtlas_start_winter.xml", GuiAtlasSprites::StartWinter,
     {{210, 230, 255, 255}, 0.6f}},
};

// The stroke font, the plain one and the big numbers. Each file's base spaces words as its face does (see
// BitmapFontMaker), so a larger pixel size buys sharper glyphs only.
const BitmapFontMaker::Style kFonts[] = {
    // The run's metre counter fits its digits' cells to the icon's height with only the room left of it: the
    // margin and the narrow digits keep five of them and a separator on the screen, while the run's pop-ups,
    // fitted to lower boxes, keep their numbers well above 12 pixels.
    {"BrindlemoorFont.fnt", "BrindlemoorFont", "DejaVuSans-Bold.ttf", 32, 3, 10, 0.8f},
    // The menus' records fill their rows' height; narrow digits keep millions within the rows' width. The narrow
    // face, narrowed further, lets long lines in rows' boxes (the star offers' descriptions, 41 letters) stand
    // 12 pixels high on a 640 x 960 screen.
    {"BrindlemoorFont_02.fnt", "BrindlemoorFont_02", "DejaVuSansCondensed-Bold.ttf", 32, 0, 0, 0.9f, 0.88f},
    // The score page fits the points' cells to a box wider than the screen: the margin keeps the digits on it. The
    // rows below them lift the points clear of the "NEW HI-SCORE!" that stands over the box's lower part.
    {"brindlemoor_point_04.fnt", "brindlemoor_point_04_0", "DejaVuSans-Bold.ttf", 40, 3, 2, 1.f, 1.f, 12},
};

struct Item {
    std::string name;
    int w, h;
    const eng::Image* page; // a font page, or null for a painted sprite
    int frame = 0;
    int x = 0, y = 0;
};

uint8_t towards(int from, int to, float share) { return static_cast<uint8_t>(from + (to - from) * share); }

// A stable colour per name, so a sprite looks the same in every build.
Rgba colourOf(const std::string& name, const Tint& tint) {
    uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    const int r = 70 + hash % 140, g = 70 + (hash >> 8) % 140, b = 70 + (hash >> 16) % 140;
    return {towards(r, tint.colour.r, tint.share), towards(g, tint.colour.g, tint.share),
            towards(b, tint.colour.b, tint.share), 255};
}

void copyInto(Canvas& canvas, const eng::Image& image, int x, int y) {
    for (int row = 0; row < image.height(); ++row)
        std::copy(image.pixel(0, row), image.pixel(0, row) + image.width() * 4, canvas.image().pixel(x, y + row));
}

void paintSprite(Canvas& canvas, GlyphPainter& painter, const Item& item, const Tint& tint) {
    const Rgba colour = colourOf(item.name, tint);
    if (item.frame == 0) {
        GuiPictures::paint(canvas, painter, item.name, item.x, item.y, item.w, item.h, colour);
        return;
    }
    const Rgba frame = {static_cast<uint8_t>(colour.r / 2), static_cast<uint8_t>(colour.g / 2),
                        static_cast<uint8_t>(colour.b / 2), 255};
    canvas.fillRect(item.x, item.y, item.w, item.h, colour);
    canvas.strokeRect(item.x, item.y, item.w, item.h, std::max(1, std::min(item.w, item.h) / 32), frame);
    const int f = item.frame;
    canvas.fillRect(item.x + f, item.y + f, item.w - 2 * f, item.h - 2 * f, {0, 0, 0, 0});
}

bool writeTable(const std::string& path, const std::string& image, const std::vector<Item>& items) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<TextureAtlas imagePath=\"" << XmlText::escape(image) << "\" width=\"" << kAtlasSize << "\" height=\""
        << kAtlasSize << "\">\n";
    for (const Item& item : items)
        out << "    <sprite n=\"" << XmlText::escape(item.name) << ".png\" x=\"" << item.x << "\" y=\"" << item.y
            << "\" w=\"" << item.w << "\" h=\"" << item.h << "\"/>\n";
    out << "</TextureAtlas>\n";
    return XmlText::save(path, out.str());
}

bool makeAtlas(const AtlasFile& file, const std::vector<eng::Image>& pages, GlyphPainter& painter,
               const std::string& outDir) {
    std::vector<Item> items;
    for (size_t i = 0; i < pages.size(); ++i)
        items.push_back({kFonts[i].pageName, pages[i].width(), pages[i].height(), &pages[i]});
    for (const GuiAtlasSprites::Sprite& s : GuiAtlasSprites::all())
        if (s.atlases & file.atlas) items.push_back({s.name, s.width, s.height, nullptr, s.frame});
    std::vector<Item*> tallestFirst;
    for (Item& item : items) tallestFirst.push_back(&item);
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(), [](const Item* a, const Item* b) { return a->h > b->h; });

    ShelfPacker packer(kAtlasSize, kAtlasSize, kGap);
    // The top-left texel stays clear: a control whose texture box is empty shows it, so draws nothing.
    int clearX = 0, clearY = 0;
    packer.place(1, 1, &clearX, &clearY);
    Canvas canvas(kAtlasSize, kAtlasSize, {0, 0, 0, 0});
    for (Item* item : tallestFirst) {
        if (!packer.place(item->w, item->h, &item->x, &item->y)) {
            std::fprintf(stderr, "assetgen: %s does not fit into %s\n", item->name.c_str(), file.image);
            return false;
        }
        if (item->page) copyInto(canvas, *item->page, item->x, item->y);
        else paintSprite(canvas, painter, *item, file.tint);
    }
    return canvas.save(outDir + "/" + file.image) && writeTable(outDir + "/" + file.table, file.image, items);
}

} // namespace

bool GuiAtlases::generate(const std::string& outDir, const std::string& fontDir) {
    std::vector<eng::Image> pages(std::size(kFonts));
    for (size_t i = 0; i < pages.size(); ++i)
        if (!BitmapFontMaker::make(kFonts[i], outDir, fontDir, &pages[i])) return false;
    // The narrower face lets the sprites' captions stand taller.
    GlyphPainter painter(fontDir + "/DejaVuSansCondensed-Bold.ttf");
    if (!painter.ok()) return false;
    bool ok = true;
    for (const AtlasFile& file : kAtlases) ok = makeAtlas(file, pages, painter, outDir) && ok;
    return ok;
}
