/*
 * Turns a parsed map file into a node with one child layer per tile layer. Loading takes the
 * shared data from TmxMapCache, copies its tilesets into a grid, finds a texture and an image size
 * for each, and only then hands grid and textures to the layers. Tile properties move out of the
 * grid into a table keyed by map-wide id, while object groups are read from the cached data, which
 * the node holds on to. A missing image only warns; a map that does not parse gives null.
 */
#include "runtime/engine/TileMapNode.h"

#include <set>
#include <utility>

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapLayer.h"
#include "runtime/engine/TmxMapCache.h"

namespace eng {

namespace {

const char* const kHdSuffix = "_HD";

// "a/b.png" gives "a/b_HD.png".
std::string hdVariant(const std::string& image) {
    const size_t slash = image.rfind('/');
    const size_t dot = image.rfind('.');
    // A dot before the last slash belongs to a folder, so "a.b/c" gives "a.b/c_HD" and not
    // "a_HD.b/c".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return image + kHdSuffix;
    return image.substr(0, dot) + kHdSuffix + image.substr(dot);
}

// The HD variant when asked for and present, else the image itself; null when neither loads. `density` tells
// which was taken: 2 for the HD variant, whose pixels are half those of the image.
Texture* loadImage(const std::string& image, bool hd, int colourKey, int* density) {
    // Without `hd` the first candidate is empty and skipped. An HD file that exists but does not
    // load still falls through to the plain image.
    for (const std::string& candidate : {hd ? hdVariant(image) : std::string(), image}) {
        if (candidate.empty() || !Files::get()->exists(candidate)) continue;
        if (Texture* texture = TextureCache::get()->load(candidate, colourKey)) {
            *density = candidate == image ? 1 : 2;
            return texture;
        }
    }
    return nullptr;
}

// Files written without the image's size are cut by the size of the image itself.
void readImageSize(TileMapTileset* tileset) {
    // The file is read only when a side is missing, and completeImageSize then leaves a side
    // already given as it was.
    if ((tileset->imageWidth > 0 && tileset->imageHeight > 0) || !Files::get()->exists(tileset->image)) return;
    int width = 0, height = 0;
    if (Image::readPngSize(Files::get()->readAll(tileset->image), &width, &height))
        tileset->completeImageSize(width, height);
}

// The first few ids, for a warning.
std::string listed(const std::set<uint32_t>& ids) {
    const size_t kShown = 5;
    std::string text;
    size_t count = 0;
    for (uint32_t id : ids) {
        // The count is tested before the id is added, so five ids are listed in full and a sixth
        // turns into the dots.
        if (count++ == kShown) return text + ", ...";
        text += (text.empty() ? "" : ", ") + std::to_string(id);
    }
    return text;
}

} // namespace

TileMapNode::TileMapNode(const Size& mapSizeInTiles, const Size& tileSizeInPoints)
    : Node(NodeKind::TileMapNode), mapSize(mapSizeInTiles), tileSize(tileSizeInPoints) {
    setContentSize(Size(mapSize.width * tileSize.width, mapSize.height * tileSize.height));
}

TileMapNode* TileMapNode::load(const std::string& file, bool hd, const std::string& tilesetName) {
    std::string error;
    const std::shared_ptr<const TmxMapData> source = TmxMapCache::get()->load(file, &error);
    if (!source) {
        EngineLog::warn("cannot load the tile map \"" + file + "\": " + error);
        return nullptr;
    }
    const TmxMapData& data = *source;
    const float scale = hd ? 2.f : 1.f;
    // With `hd`, a 64 pixel tile becomes 128 points; the map size stays in tiles, and the
    // constructor multiplies the two for the content size.
    TileMapNode* map = new TileMapNode(Size(static_cast<float>(data.width), static_cast<float>(data.height)),
                                       Size(data.tileWidth * scale, data.tileHeight * scale));
    map->autorelease();

    const std::string seasonImage = tilesetName.empty() ? std::string() : data.folder + tilesetName + ".png";
    std::vector<Texture*> textures;
    auto grid = std::make_shared<TileMapLayer::Grid>();
    grid->tilesets = data.tilesets;
    grid->cell = map->tileSize;
    grid->scale = scale;
    std::vector<TileMapTileset>& tilesets = grid->tilesets;
    // The tilesets must be finished before the layers get the grid: cutting tiles and telling
    // which lie outside the image both rest on the image size filled in here.
    for (size_t i = 0; i < tilesets.size(); ++i) {
        TileMapTileset& tileset = tilesets[i];
        // A null is pushed too, so that index i means the same tileset in `textures`, `tilesets`
        // and `outside`.
        textures.push_back(loadTilesetImage(&tileset, hd, seasonImage, file));
        // A later tileset owns the ids from its first one on.
        const uint32_t end = i + 1 < tilesets.size() ? tilesets[i + 1].firstGid : UINT32_MAX;
        for (const auto& entry : tileset.tileProperties) {
            // With first ids 1 and 101, the first tileset keeps its ids 0 to 99; its id 100 would
            // become 101, which is the next one's. The map is sorted by id, so the rest can be
            // skipped as well.
            if (entry.first >= end - tileset.firstGid) break;
            map->propertiesByGid[tileset.firstGid + entry.first] = entry.second;
        }
        // The layers keep the tilesets until they are drawn; the map keeps the properties.
        tileset.tileProperties.clear();
    }
    int z = 0;
    // Shared by all layers, so a tile that several of them use is named once in a single warning
    // per tileset.
    std::vector<std::set<uint32_t>> outside(tilesets.size());
    for (const TmxMapData::Layer& tiles : data.layers) {
        TileMapLayer* layer = new TileMapLayer(tiles.name, tiles.width, tiles.height, tiles.gids);
        layer->setTiles(grid, textures, &outside);
        layer->setVisible(tiles.visible);
        // Adding a half rounds to the nearest step instead of cutting off: 0.5 gives 127.5 + 0.5 =
        // 128.
        layer->setOpacity(static_cast<unsigned char>(tiles.opacity * 255.f + 0.5f));
        map->addChild(layer, z++);
        // The map holds the layer as its child from here on, so the reference from `new` is given
        // up.
        layer->release();
    }
    for (size_t i = 0; i < outside.size(); ++i) {
        const TileMapTileset& tileset = tilesets[i];
        if (!outside[i].empty())
            EngineLog::warn("the tile map \"" + file + "\" draws no tiles " + listed(outside[i]) + " of its tileset \"" +
                            tileset.name + "\": they lie outside its image of " + std::to_string(tileset.imageWidth) +
                            " x " + std::to_string(tileset.imageHeight) + " pixels");
    }
    // Holding the data keeps pointers from getObjectGroup valid, and also makes TmxMapCache count
    // the map as in use and not drop it. getObjectGroup relies on it being set.
    map->source = source;
    return map;
}

Texture* TileMapNode::loadTilesetImage(TileMapTileset* tileset, bool hd, const std::string& seasonImage,
                                       const std::string& file) {
    readImageSize(tileset);
    // Divides the texture's size back to plain pixels: an HD image 1024 wide has density 2 and
    // counts as 512, the unit tile rectangles are cut in.
    int density = 1;
    Texture* texture = nullptr;
    if (!seasonImage.empty()) {
        texture = loadImage(seasonImage, hd, tileset->colourKey, &density);
        if (!texture)
            EngineLog::warn("the tile map \"" + file + "\" finds no tileset image \"" + seasonImage +
                            "\" and draws its own");
    }
    if (!texture && !tileset->image.empty()) { // a tileset of separate images has none: its tiles are not drawn
        texture = loadImage(tileset->image, hd, tileset->colourKey, &density);
        if (!texture)
            EngineLog::warn("the tile map \"" + file + "\" finds no image for its tileset \"" + tileset->name +
                            "\"");
    }
    // Without its own image at hand, the image drawn tells the size, in pixels of a plain image.
    if (texture) tileset->completeImageSize(texture->pixelWidth() / density, texture->pixelHeight() / density);
    return texture;
}

TileMapLayer* TileMapNode::getLayer(const std::string& name) const {
    for (Node* child : getChildren()) {
        // Children that are not tile layers are passed over; among layers of one name the first
        // child wins.
        TileMapLayer* layer = dynamic_cast<TileMapLayer*>(child);
        if (layer && layer->getName() == name) return layer;
    }
    return nullptr;
}

const TextProperties* TileMapNode::getPropertiesOfGid(uint32_t gid) const {
    // The match is exact, so the id must come without flip bits, as TileMapLayer::getTileGid
    // returns it.
    auto it = propertiesByGid.find(gid);
    return it == propertiesByGid.end() ? nullptr : &it->second;
}

const TileMapObjectGroup* TileMapNode::getObjectGroup(const std::string& name) const {
    for (const TileMapObjectGroup& group : source->objectGroups)
        if (group.getName() == name) return &group;
    return nullptr;
}

} // namespace eng
