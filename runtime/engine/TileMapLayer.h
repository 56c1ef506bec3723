#pragma once
#include <cstdint>
#include <memory>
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

    // What a map's layers lay their quads out from: the tilesets sorted by first id, completed with the size of
    // the image each one draws from; `cell` is a tile of the map in points and `scale` turns pixels of the file
    // into points.
    struct Grid {
        std::vector<TileMapTileset> tilesets;
        Size cell;
        float scale = 1;
    };
    // Takes the textures the tiles are drawn from (`textures` runs parallel to the grid's tilesets and may hold
    // nulls); their quads are laid out when the layer is first drawn, as a river's maps are loaded well before
    // they show, and never when nothing draws. Tiles whose rectangle reaches past their image are not drawn:
    // their ids inside the tileset are added to `outside`, which also runs parallel to the tilesets.
    void setTiles(std::shared_ptr<const Grid> grid, const std::vector<Texture*>& textures,
                  std::vector<std::set<uint32_t>>* outside);

    void draw() override;

private:
    // A tile's corners in the layer's space, to leave out those the frame does not reach.
    struct Bounds {
        float minX, minY, maxX, maxY;
    };
    struct Batch {
        Texture* texture = nullptr;
        size_t tileset = 0;
        size_t tileCount = 0;
        std::vector<float> vertices;
        std::vector<float> coords;
        std::vector<Bounds> tiles;
        // Per tile: every texel its filtering reaches is opaque.
        std::vector<bool> opaque;
    };

    void layOut();
    void addQuad(Batch* batch, const TileMapTileset& tileset, uint32_t gid, float x, float y, float scale);
    // The tiles of the batch that reach the area seen, in the order laid out, into the frame's arrays; false when
    // there are none. `opaque` tells whether all of them are. With `toPixels` (the layer's space to window
    // pixels), those the frame's cover hides are left out.
    bool gatherSeen(const Batch& batch, const Bounds& seen, const Transform* toPixels, bool* opaque);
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
    // Until the quads are laid out.
    std::shared_ptr<const Grid> grid;
    // With one batch, once laid out: per cell (rows from the top), an opaque tile fills it whole.
    std::vector<bool> filled;
    Size cellSize;
    // A river layer is several screens long: each frame draws only the tiles it reaches.
    std::vector<float> seenVertices;
    std::vector<float> seenCoords;
};

} // namespace eng
