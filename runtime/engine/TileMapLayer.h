#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "runtime/engine/Node.h"
#include "runtime/engine/TileMapTileset.h"

namespace eng {

class Texture;

// One tile layer of a tile map: the tile ids of its grid and, for drawing, their quads, one batch per
// tileset image so that a layer on one tileset takes one draw call.
class TileMapLayer : public Node {
public:
    // Ids row by row from the top.
    TileMapLayer(const std::string& name, int width, int height, std::vector<uint32_t> gids);
    ~TileMapLayer() override;

    const std::string& getName() const { return name; }
    // In tiles.
    Size getLayerSize() const { return Size(static_cast<float>(width), static_cast<float>(height)); }
    // The tile id at a column and a row counted from the top, without its flip bits; 0 for no tile and for
    // cells outside the layer.
    uint32_t getTileGid(int column, int row) const;

    void setOpacity(unsigned char o) { opacity = o; }
    unsigned char getOpacity() const { return opacity; }

    // Lays out the quads of every tile. `textures` runs parallel to `tilesets` (sorted by first id) and may
    // hold nulls; `cell` is a tile of the map in points and `scale` turns pixels of the file into points.
    // Tiles whose rectangle reaches past their image are not drawn: their ids inside the tileset are added to
    // `outside`, which also runs parallel to `tilesets`.
    void buildQuads(const std::vector<TileMapTileset>& tilesets, const std::vector<Texture*>& textures,
                    const Size& cell, float scale, std::vector<std::set<uint32_t>>* outside);

    void draw() override;

private:
    // A tile's corners in the layer's space, to leave out those the frame does not reach.
    struct Bounds {
        float minX, minY, maxX, maxY;
    };
    struct Batch {
        Texture* texture = nullptr;
        std::vector<float> vertices;
        std::vector<float> coords;
        std::vector<Bounds> tiles;
        // Per tile: every texel its filtering reaches is opaque.
        std::vector<bool> opaque;
    };

    void addQuad(Batch* batch, const TileMapTileset& tileset, uint32_t gid, float x, float y, float scale);
    // The tiles of the batch that reach the area seen, in the order laid out, into the frame's arrays; false when
    // there are none. `opaque` tells whether all of them are.
    bool gatherSeen(const Batch& batch, const Bounds& seen, bool* opaque);
    // Whether the filled cells cover the whole area seen, with a little to spare.
    bool fillsArea(const Bounds& seen) const;
    // Whether the one batch drawn unblended replaces every pixel of the frame, so that the frame needs no clear.
    bool coversFrame(const Bounds& seen) const;

    std::string name;
    int width;
    int height;
    std::vector<uint32_t> gids;
    unsigned char opacity = 255;
    std::vector<Batch> batches;
    // With one batch: per cell (rows from the top), an opaque tile fills it whole.
    std::vector<bool> filled;
    Size cellSize;
    // A river layer is several screens long: each frame draws only the tiles it reaches.
    std::vector<float> seenVertices;
    std::vector<float> seenCoords;
};

} // namespace eng
