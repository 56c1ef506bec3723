#include "runtime/engine/SpriteBatch.h"

#include <GLES/gl.h>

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
    drawTriangles(texture, vertices.data(), coords.data(), colours.data(), GL_TRIANGLES,
                  static_cast<int>(vertices.size() / 2));
    glPopMatrix();
}

// Same order as a plain visit: children below 0, the node, then the rest.
void SpriteBatch::collect(Node* node, const Transform& toBatch) {
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        collect(children[i], toBatch * children[i]->nodeToParentTransform());
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) append(sprite, toBatch);
    for (; i < children.size(); ++i) collect(children[i], toBatch * children[i]->nodeToParentTransform());
}

void SpriteBatch::append(const Sprite* sprite, const Transform& toBatch) {
    SpriteQuad q;
    sprite->makeQuad(toBatch, &q);
    for (int corner : kCornerOrder) {
        vertices.insert(vertices.end(), q.vertices + corner * 2, q.vertices + corner * 2 + 2);
        coords.insert(coords.end(), q.coords + corner * 2, q.coords + corner * 2 + 2);
        colours.insert(colours.end(), q.colours + corner * 4, q.colours + corner * 4 + 4);
    }
}

} // namespace eng
