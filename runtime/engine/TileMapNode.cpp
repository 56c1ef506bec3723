#include "runtime/engine/TileMapNode.h"

#include <utility>

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapLayer.h"
#include "runtime/engine/TmxParser.h"

namespace eng {

namespace {

const char* const kHdSuffix = "_HD";

// "a/b.png" gives "a/b_HD.png".
std::string hdVariant(const std::string& image) {
    const size_t slash = image.rfind('/');
    const size_t dot = image.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return image + kHdSuffix;
    return image.substr(0, dot) + kHdSuffix + image.substr(dot);
}

// The HD variant when asked for and present, else the image itself; null when neither loads.
Texture* loadImage(const std::string& image, bool hd) {
    for (const std::string& candidate : {hd ? hdVariant(image) : std::string(), image})
        if (!candidate.empty() && Files::get()->exists(candidate))
            if (Texture* texture = TextureCache::get()->load(candidate)) return texture;
    return nullptr;
}

} // namespace

TileMapNode::TileMapNode(const Size& mapSizeInTiles, const Size& tileSizeInPoints)
    : mapSize(mapSizeInTiles), tileSize(tileSizeInPoints) {
    setContentSize(Size(mapSize.width * tileSize.width, mapSize.height * tileSize.height));
}

TileMapNode* TileMapNode::load(const std::string& file, bool hd, const std::string& tilesetName) {
    TmxMapData data;
    std::string error;
    if (!TmxParser::parse(file, &data, &error)) {
        EngineLog::warn("cannot load the tile map \"" + file + "\": " + error);
        return nullptr;
    }
    const float scale = hd ? 2.f : 1.f;
    TileMapNode* map = new TileMapNode(Size(static_cast<float>(data.width), static_cast<float>(data.height)),
                                       Size(data.tileWidth * scale, data.tileHeight * scale));
    map->autorelease();

    const std::string seasonImage = tilesetName.empty() ? std::string() : data.folder + tilesetName + ".png";
    std::vector<Texture*> textures;
    for (size_t i = 0; i < data.tilesets.size(); ++i) {
        const TileMapTileset& tileset = data.tilesets[i];
        textures.push_back(loadTilesetImage(tileset, hd, seasonImage, file));
        // A later tileset owns the ids from its first one on.
        const uint32_t end = i + 1 < data.tilesets.size() ? data.tilesets[i + 1].firstGid : UINT32_MAX;
        for (const auto& entry : tileset.tileProperties) {
            if (entry.first >= end - tileset.firstGid) break;
            map->propertiesByGid[tileset.firstGid + entry.first] = entry.second;
        }
    }
    int z = 0;
    for (TmxMapData::Layer& source : data.layers) {
        TileMapLayer* layer = new TileMapLayer(source.name, source.width, source.height, std::move(source.gids));
        layer->buildQuads(data.tilesets, textures, map->tileSize, scale);
        layer->setVisible(source.visible);
        layer->setOpacity(static_cast<unsigned char>(source.opacity * 255.f + 0.5f));
        map->addChild(layer, z++);
        layer->release();
    }
    map->objectGroups = std::move(data.objectGroups);
    return map;
}

Texture* TileMapNode::loadTilesetImage(const TileMapTileset& tileset, bool hd, const std::string& seasonImage,
                                       const std::string& file) {
    if (!seasonImage.empty()) {
        if (Texture* texture = loadImage(seasonImage, hd)) return texture;
        EngineLog::warn("the tile map \"" + file + "\" finds no tileset image \"" + seasonImage +
                        "\" and draws its own");
    }
    if (tileset.image.empty()) return nullptr; // a tileset of separate images: its tiles are not drawn
    if (Texture* texture = loadImage(tileset.image, hd)) return texture;
    EngineLog::warn("the tile map \"" + file + "\" finds no image for its tileset \"" + tileset.name + "\"");
    return nullptr;
}

TileMapLayer* TileMapNode::getLayer(const std::string& name) const {
    for (Node* child : getChildren()) {
        TileMapLayer* layer = dynamic_cast<TileMapLayer*>(child);
        if (layer && layer->getName() == name) return layer;
    }
    return nullptr;
}

const TextProperties* TileMapNode::getPropertiesOfGid(uint32_t gid) const {
    auto it = propertiesByGid.find(gid);
    return it == propertiesByGid.end() ? nullptr : &it->second;
}

const TileMapObjectGroup* TileMapNode::getObjectGroup(const std::string& name) const {
    for (const TileMapObjectGroup& group : objectGroups)
        if (group.getName() == name) return &group;
    return nullptr;
}

} // namespace eng
