#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/engine/Node.h"
#include "runtime/engine/TextProperties.h"
#include "runtime/engine/TileMapObjectGroup.h"
#include "runtime/engine/TmxMapData.h"

namespace eng {

class Texture;
class TileMapLayer;
struct TileMapTileset;

// A tile map loaded from a map file: its tile layers are child nodes drawn in file order, its object
// groups and tile properties stay readable for as long as the node lives. The node's position is the
// map's bottom-left corner.
class TileMapNode : public Node {
public:
    // Null and a warning when the file or a tileset file it names is missing or malformed. With `hd` a
    // tile takes twice the points the file gives it (objects keep the file's pixels). A tileset name
    // draws every tileset from that image instead of the one the file names ("name.png", "name_HD.png"
    // with `hd`, beside the map file); without it the file's own images are used.
    static TileMapNode* load(const std::string& file, bool hd, const std::string& tilesetName);

    // In tiles.
    const Size& getMapSize() const { return mapSize; }
    // In points.
    const Size& getTileSize() const { return tileSize; }
    // Null when the map has no tile layer of that name.
    TileMapLayer* getLayer(const std::string& name) const;
    // Null when the tile has no properties.
    const TextProperties* getPropertiesOfGid(uint32_t gid) const;
    // Null when the map has no object group of that name.
    const TileMapObjectGroup* getObjectGroup(const std::string& name) const;

private:
    TileMapNode(const Size& mapSizeInTiles, const Size& tileSizeInPoints);

    // Also completes the tileset's image size when the file gives none.
    static Texture* loadTilesetImage(TileMapTileset* tileset, bool hd, const std::string& seasonImage,
                                     const std::string& file);

    Size mapSize;
    Size tileSize;
    std::unordered_map<uint32_t, TextProperties> propertiesByGid;
    // What the file said, shared with the other maps loaded from it: its object groups.
    std::shared_ptr<const TmxMapData> source;
};

} // namespace eng
