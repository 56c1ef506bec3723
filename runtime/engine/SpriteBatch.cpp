/*
 * Gathers the visible sprites of a subtree into three parallel arrays, refilled on each visit, and
 * draws them with one texture. visit() walks the tree through collect(), which composes the
 * transforms and hands each sprite to append(); leaveOutHidden() then compacts the arrays before
 * the draw. The arrays must stay in step, quad for quad.
 */
#include "runtime/engine/SpriteBatch.h"

#include <GLES/gl.h>
#include <algorithm>

#include "runtime/engine/FrameCover.h"
#include "runtime/engine/Sprite.h"
#include "runtime/engine/Texture.h"
#include "runtime/engine/TextureCache.h"

namespace eng {

namespace {
// Two triangles of a corner strip: (0, 1, 2) and (2, 1, 3).
const int kCornerOrder[6] = {0, 1, 2, 2, 1, 3};
} // namespace

SpriteBatch* SpriteBatch::create(const std::string& file, size_t capacity) {
    Texture* texture = TextureCache::get()->load(file);
    if (!texture) return nullptr;
    SpriteBatch* batch = new SpriteBatch(texture, capacity);
    batch->autorelease();
    return batch;
}

SpriteBatch::SpriteBatch(Texture* t, size_t capacity) : Node(NodeKind::SpriteBatch), texture(t) {
    texture->retain();
    // A quad is six corners of two floats, two floats and four colour bytes: a capacity of 10
    // reserves 120, 120 and 240 elements. More sprites only make the vectors grow.
    vertices.reserve(capacity * 12);
    coords.reserve(capacity * 12);
    colours.reserve(capacity * 24);
}

SpriteBatch::~SpriteBatch() { texture->release(); }

void SpriteBatch::visit() {
    if (!isVisible()) return;
    vertices.clear();
    coords.clear();
    colours.clear();
    for (Node* child : getChildren()) collect(child, child->nodeToParentTransform());
    if (vertices.empty()) return;
    float m[16];
    nodeToParentTransform().toGL(m);
    glPushMatrix();
    glMultMatrixf(m);
    // Comes after the multiply, since the cover is tested under the current GL matrices; the empty
    // case below must still pop.
    leaveOutHidden();
    if (vertices.empty()) {
        glPopMatrix();
        return;
    }
    drawTriangles(texture, vertices.data(), coords.data(), colours.data(), GL_TRIANGLES,
                  static_cast<int>(vertices.size() / 2));
    glPopMatrix();
}

void SpriteBatch::leaveOutHidden() {
    const FrameCover* cover = FrameCover::get();
    Transform toPixels;
    if (cover->isEmpty() || !FrameCover::toPixels(&toPixels)) return;
    const size_t quads = vertices.size() / 12;
    size_t kept = 0;
    for (size_t q = 0; q < quads; ++q) {
        if (cover->hidesShape(toPixels, vertices.data() + q * 12, 6)) continue;
        // Slides a kept quad down over the dropped ones, in draw order: with quad 1 of 3 hidden,
        // quad 2 moves to slot 1.
        if (kept != q) {
            std::copy_n(vertices.data() + q * 12, 12, vertices.data() + kept * 12);
            std::copy_n(coords.data() + q * 12, 12, coords.data() + kept * 12);
            std::copy_n(colours.data() + q * 24, 24, colours.data() + kept * 24);
        }
        ++kept;
    }
    vertices.resize(kept * 12);
    coords.resize(kept * 12);
    colours.resize(kept * 24);
}

// Same order as a plain visit: children below 0, the node, then the rest.
void SpriteBatch::collect(Node* node, const Transform& toBatch) {
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // Relies on children sorted by z-order, as it stops at the first one not below 0.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        collect(children[i], toBatch * children[i]->nodeToParentTransform());
    // A node that is no sprite adds no quad, but its transform still reaches its children.
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) append(sprite, toBatch);
    for (; i < children.size(); ++i) collect(children[i], toBatch * children[i]->nodeToParentTransform());
}

void SpriteBatch::append(const Sprite* sprite, const Transform& toBatch) {
    SpriteQuad q;
    sprite->makeQuad(toBatch, &q);
    for (int corner : kCornerOrder) {
        // Corner 3, for example, copies floats 6 and 7 and colour bytes 12 to 15.
        vertices.insert(vertices.end(), q.vertices + corner * 2, q.vertices + corner * 2 + 2);
        coords.insert(coords.end(), q.coords + corner * 2, q.coords + corner * 2 + 2);
        colours.insert(colours.end(), q.colours + corner * 4, q.colours + corner * 4 + 4);
    }
}

} // namespace eng
