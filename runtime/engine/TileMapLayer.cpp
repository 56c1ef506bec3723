#include "runtime/engine/TileMapLayer.h"

#include <GLES/gl.h>
#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/engine/Director.h"
#include "runtime/engine/FrameCover.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Texture.h"

namespace eng {

namespace {

const uint32_t kFlipX = 0x80000000u;
const uint32_t kFlipY = 0x40000000u;
const uint32_t kFlipDiagonal = 0x20000000u;
const uint32_t kFlipBits = 0xF0000000u; // the fourth bit turns hexagonal tiles, which have no meaning here

// The six corners of a quad's two triangles, as (right, top) flags of the tile.
const int kCorners[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
const size_t kTileFloats = 12; // six corners, two numbers each

// The part of the layer's space that the GL matrices put into the frame (clip space from -1 to 1), as a box.
// The matrices are those of a 2D scene: an affine model-view and an orthographic projection.
bool seenArea(float* minX, float* minY, float* maxX, float* maxY, bool* upright) {
    float mv[16], p[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glGetFloatv(GL_PROJECTION_MATRIX, p);
    eng::Transform modelView{mv[0], mv[1], mv[4], mv[5], mv[12], mv[13]};
    eng::Transform projection{p[0], p[1], p[4], p[5], p[12], p[13]};
    const eng::Transform toClip = projection * modelView;
    if (toClip.a * toClip.d - toClip.b * toClip.c == 0.f) return false;
    // Neither turned nor sheared: the box is then the area itself.
    *upright = toClip.b == 0.f && toClip.c == 0.f;
    const eng::Transform fromClip = toClip.inverse();
    *minX = *minY = 3.4e38f;
    *maxX = *maxY = -3.4e38f;
    for (const eng::Point corner : {eng::Point(-1, -1), eng::Point(1, -1), eng::Point(-1, 1), eng::Point(1, 1)}) {
        const eng::Point q = fromClip.apply(corner);
        *minX = std::min(*minX, q.x), *minY = std::min(*minY, q.y);
        *maxX = std::max(*maxX, q.x), *maxY = std::max(*maxY, q.y);
    }
    return true;
}

} // namespace

TileMapLayer::TileMapLayer(const std::string& layerName, int w, int h, std::vector<uint32_t> ids)
    : Node(NodeKind::TileMapLayer), name(layerName), width(w), height(h), gids(std::move(ids)) {}

TileMapLayer::~TileMapLayer() {
    for (Batch& batch : batches) batch.texture->release();
}

uint32_t TileMapLayer::getTileGid(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return 0;
    return gids[static_cast<size_t>(row) * width + column] & ~kFlipBits;
}

void TileMapLayer::setTiles(std::shared_ptr<const Grid> tiles, const std::vector<Texture*>& textures,
                            std::vector<std::set<uint32_t>>* outside) {
    const std::vector<TileMapTileset>& tilesets = tiles->tilesets;
    std::vector<size_t> drawn(tilesets.size());
    for (const uint32_t raw : gids) {
        const uint32_t gid = raw & ~kFlipBits;
        const size_t index = gid ? TileMapTileset::ownerOf(tilesets, gid) : TileMapTileset::npos;
        if (index == TileMapTileset::npos || !textures[index]) continue;
        const uint32_t localId = gid - tilesets[index].firstGid;
        if (tilesets[index].isInImage(localId))
            ++drawn[index];
        else
            (*outside)[index].insert(localId);
    }
    for (size_t i = 0; i < tilesets.size(); ++i) {
        if (!drawn[i]) continue;
        Batch batch;
        batch.texture = textures[i];
        batch.texture->retain();
        batch.tileset = i;
        batch.tileCount = drawn[i];
        batches.push_back(std::move(batch));
    }
    if (!batches.empty()) grid = std::move(tiles);
}

void TileMapLayer::layOut() {
    const std::vector<TileMapTileset>& tilesets = grid->tilesets;
    std::vector<Batch*> byTileset(tilesets.size(), nullptr);
    for (Batch& batch : batches) {
        byTileset[batch.tileset] = &batch;
        // Sized first: a map's layer holds thousands of tiles, and arrays grown tile by tile cost more than the
        // quads.
        batch.vertices.reserve(batch.tileCount * kTileFloats);
        batch.coords.reserve(batch.tileCount * kTileFloats);
        batch.tiles.reserve(batch.tileCount);
        batch.opaque.reserve(batch.tileCount);
    }
    filled.assign(gids.size(), false);
    const Size& cell = grid->cell;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const uint32_t raw = gids[static_cast<size_t>(row) * width + column];
            const uint32_t gid = raw & ~kFlipBits;
            if (gid == 0) continue;
            const size_t index = TileMapTileset::ownerOf(tilesets, gid);
            if (index == TileMapTileset::npos || !byTileset[index]) continue;
            if (!tilesets[index].isInImage(gid - tilesets[index].firstGid)) continue;
            // Tiles sit on the bottom-left corner of their cell; taller tiles reach into the rows above.
            const float x = column * cell.width, y = (height - 1 - row) * cell.height;
            Batch& batch = *byTileset[index];
            addQuad(&batch, tilesets[index], raw, x, y, grid->scale);
            const Bounds& box = batch.tiles.back();
            if (batch.opaque.back() && box.minX <= x && box.minY <= y && box.maxX >= x + cell.width &&
                box.maxY >= y + cell.height)
                filled[static_cast<size_t>(row) * width + column] = true;
        }
    }
    cellSize = cell;
    grid.reset();
}

void TileMapLayer::addQuad(Batch* batch, const TileMapTileset& tileset, uint32_t raw, float x, float y, float scale) {
    const Texture& texture = *batch->texture;
    const float texW = static_cast<float>(texture.pixelWidth()), texH = static_cast<float>(texture.pixelHeight());
    // The image drawn may be a larger variant of the one the file names: cut at the same proportions.
    const float kx = tileset.imageWidth > 0 ? texW / tileset.imageWidth : 1.f;
    const float ky = tileset.imageHeight > 0 ? texH / tileset.imageHeight : 1.f;
    const Rect r = tileset.tileRect((raw & ~kFlipBits) - tileset.firstGid);
    // Half a texel in from the edges keeps the neighbouring tiles of the image from bleeding in.
    const float u[2] = {(r.minX() * kx + 0.5f) / texW, (r.maxX() * kx - 0.5f) / texW};
    const float v[2] = {(r.maxY() * ky - 0.5f) / texH, (r.minY() * ky + 0.5f) / texH}; // bottom, top
    const float w = tileset.tileWidth * scale, h = tileset.tileHeight * scale;
    // The file's offset points down, the map's y up.
    x += tileset.offsetX * scale;
    y -= tileset.offsetY * scale;
    batch->tiles.push_back({std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)});
    // A texel more on each side: filtering at the inset edge may still give the next one a sliver of weight.
    batch->opaque.push_back(texture.isOpaque(static_cast<int>(r.minX() * kx) - 1, static_cast<int>(r.minY() * ky) - 1,
                                             static_cast<int>(r.maxX() * kx + 0.99f) + 1,
                                             static_cast<int>(r.maxY() * ky + 0.99f) + 1));
    for (const auto& corner : kCorners) {
        batch->vertices.push_back(x + corner[0] * w);
        batch->vertices.push_back(y + corner[1] * h);
        // The editor flips diagonally first, then horizontally, then vertically.
        int s = corner[0], t = corner[1];
        if (raw & kFlipY) t = 1 - t;
        if (raw & kFlipX) s = 1 - s;
        if (raw & kFlipDiagonal) {
            std::swap(s, t);
            s = 1 - s, t = 1 - t;
        }
        batch->coords.push_back(u[s]);
        batch->coords.push_back(v[t]);
    }
}

void TileMapLayer::draw() {
    if (batches.empty()) return;
    if (grid) layOut();
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Textures hold premultiplied colour, so the fade scales every channel.
    glColor4ub(opacity, opacity, opacity, opacity);
    Bounds seen{};
    bool upright = false;
    // A matrix that folds the layer flat shows nothing; GL is then left to make of the whole layer what it makes.
    const bool culled = seenArea(&seen.minX, &seen.minY, &seen.maxX, &seen.maxY, &upright);
    Transform toPixels;
    const bool covered = culled && !FrameCover::get()->isEmpty() && FrameCover::toPixels(&toPixels);
    const bool blending = glIsEnabled(GL_BLEND);
    for (const Batch& batch : batches) {
        if (!batch.texture->glName()) continue;
        bool opaque = false;
        if (culled && !gatherSeen(batch, seen, covered ? &toPixels : nullptr, &opaque)) continue;
        if (!culled) opaque = std::find(batch.opaque.begin(), batch.opaque.end(), false) == batch.opaque.end();
        const std::vector<float>& vertices = culled ? seenVertices : batch.vertices;
        const std::vector<float>& coords = culled ? seenCoords : batch.coords;
        glBindTexture(GL_TEXTURE_2D, batch.texture->glName());
        glVertexPointer(2, GL_FLOAT, 0, vertices.data());
        glTexCoordPointer(2, GL_FLOAT, 0, coords.data());
        // Opaque texels at full opacity replace what lies below, blended or not; unblended, the software
        // renderer fills them without reading the frame.
        const bool unblended = blending && opaque && opacity == 255;
        if (unblended) glDisable(GL_BLEND);
        if (unblended && upright && coversFrame(seen))
            Director::get()->frameCovered();
        else
            Director::get()->clearBeforeDrawing();
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 2));
        if (unblended) glEnable(GL_BLEND);
        RenderStats::get()->countDrawCall();
    }
    glColor4ub(255, 255, 255, 255);
}

bool TileMapLayer::fillsArea(const Bounds& seen) const {
    // A point to spare on each side: the matrices' rounding must not leave a row of pixels uncovered.
    const float spare = 1.f;
    const int left = static_cast<int>(std::floor((seen.minX - spare) / cellSize.width));
    const int right = static_cast<int>(std::floor((seen.maxX + spare) / cellSize.width));
    const int bottom = static_cast<int>(std::floor((seen.minY - spare) / cellSize.height));
    const int top = static_cast<int>(std::floor((seen.maxY + spare) / cellSize.height));
    if (left < 0 || bottom < 0 || right >= width || top >= height) return false;
    for (int up = bottom; up <= top; ++up)
        for (int column = left; column <= right; ++column)
            if (!filled[static_cast<size_t>(height - 1 - up) * width + column]) return false;
    return true;
}

bool TileMapLayer::coversFrame(const Bounds& seen) const {
    Director* director = Director::get();
    if (batches.size() != 1 || !director->frameUntouched() || glIsEnabled(GL_SCISSOR_TEST)) return false;
    // The area seen is the viewport's: it must be the whole frame.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Size frame = director->getWinSizeInPixels();
    if (viewport[0] != 0 || viewport[1] != 0 || viewport[2] != static_cast<GLint>(frame.width) ||
        viewport[3] != static_cast<GLint>(frame.height))
        return false;
    return fillsArea(seen);
}

bool TileMapLayer::gatherSeen(const Batch& batch, const Bounds& seen, const Transform* toPixels, bool* opaque) {
    const FrameCover* cover = FrameCover::get();
    seenVertices.clear();
    seenCoords.clear();
    *opaque = true;
    for (size_t i = 0; i < batch.tiles.size(); ++i) {
        const Bounds& t = batch.tiles[i];
        if (t.maxX < seen.minX || t.minX > seen.maxX || t.maxY < seen.minY || t.minY > seen.maxY) continue;
        if (toPixels) {
            const Point a = toPixels->apply(Point(t.minX, t.minY)), b = toPixels->apply(Point(t.maxX, t.maxY));
            if (cover->hides(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y))) continue;
        }
        *opaque = *opaque && batch.opaque[i];
        const float* vertices = batch.vertices.data() + i * kTileFloats;
        const float* coords = batch.coords.data() + i * kTileFloats;
        seenVertices.insert(seenVertices.end(), vertices, vertices + kTileFloats);
        seenCoords.insert(seenCoords.end(), coords, coords + kTileFloats);
    }
    return !seenVertices.empty();
}

} // namespace eng
