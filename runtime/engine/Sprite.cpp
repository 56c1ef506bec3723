/*
 * Shows a rectangle of a texture as a quad of four corners. draw has makeQuad fill in corners,
 * texture coordinates and colours, skips the sprite if the frame cover hides it, and otherwise
 * passes the arrays to drawTriangles. That function sets the GL state it needs and issues the
 * call, and it serves other vertex arrays as well as sprites. The sprite holds a reference to its
 * texture, and its rectangle is in points, turned into pixels only for the texture coordinates.
 */
#include "runtime/engine/Sprite.h"

#include <GLES/gl.h>
#include <algorithm>
#include <utility>

#include "runtime/engine/Director.h"
#include "runtime/engine/FrameCover.h"
#include "runtime/engine/RenderStats.h"
#include "runtime/engine/Texture.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TextureFrame.h"

namespace eng {

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::get()->load(file);
    if (!texture) return nullptr;
    const Size size = texture->contentSize();
    return createWithTexture(texture, Rect(0, 0, size.width, size.height));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rectInPoints) {
    Sprite* sprite = new Sprite(texture, rectInPoints);
    sprite->autorelease();
    return sprite;
}

Sprite::Sprite(Texture* t, const Rect& r) : Node(NodeKind::Sprite) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setTexture(t);
    setTextureRect(r);
}

Sprite::~Sprite() {
    if (texture) texture->release();
}

void Sprite::setTexture(Texture* t) {
    // Retained before the old one is released: if both are the same texture and this is its last
    // reference, the other order would delete it.
    if (t) t->retain();
    if (texture) texture->release();
    texture = t;
}

void Sprite::setTextureRect(const Rect& r) {
    rect = r;
    // The node's size follows the rectangle, so showing a frame of another size also resizes the
    // sprite.
    setContentSize(r.size);
}

TextureFrame* Sprite::getShownFrame() const { return TextureFrame::create(texture, rect); }

void Sprite::showFrame(const TextureFrame* frame) {
    // An animation shows each of its frames for several ticks.
    if (!frame || (frame->getTexture() == texture && frame->getRect() == rect)) return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

void Sprite::makeQuad(const Transform& t, SpriteQuad* q) const {
    const float w = rect.size.width, h = rect.size.height;
    const Point corners[4] = {t.apply(Point(0, 0)), t.apply(Point(w, 0)), t.apply(Point(0, h)), t.apply(Point(w, h))};
    for (int i = 0; i < 4; ++i) {
        q->vertices[i * 2] = corners[i].x;
        q->vertices[i * 2 + 1] = corners[i].y;
    }
    std::fill(q->coords, q->coords + 8, 0.f);
    // A texture without a size would mean dividing by zero; the coordinates then stay 0.
    if (texture && texture->pixelWidth() > 0 && texture->pixelHeight() > 0) {
        // Image rows run from the top, so the rectangle's top edge is the smaller v.
        const float scale = Director::get()->getContentScaleFactor();
        // Points become pixels, then a fraction of the texture. At a scale of 2, x from 32 to 64
        // in a texture 256 pixels wide gives 0.25 to 0.5.
        float left = rect.minX() * scale / texture->pixelWidth();
        float right = rect.maxX() * scale / texture->pixelWidth();
        float top = rect.minY() * scale / texture->pixelHeight();
        float bottom = rect.maxY() * scale / texture->pixelHeight();
        // Flipping swaps the texture edges and leaves the corners where they are.
        if (flipX) std::swap(left, right);
        if (flipY) std::swap(top, bottom);
        const float c[] = {left, bottom, right, bottom, left, top, right, top};
        std::copy(c, c + 8, q->coords);
    }
    // Textures hold premultiplied colour, so the tint is premultiplied by the opacity too.
    for (int i = 0; i < 4; ++i) {
        // Computed as int, so the product does not overflow a byte: 200 at opacity 128 is 25600 /
        // 255, cut to 100.
        q->colours[i * 4 + 0] = static_cast<unsigned char>(colour.r * opacity / 255);
        q->colours[i * 4 + 1] = static_cast<unsigned char>(colour.g * opacity / 255);
        q->colours[i * 4 + 2] = static_cast<unsigned char>(colour.b * opacity / 255);
        q->colours[i * 4 + 3] = opacity;
    }
}

void Sprite::draw() {
    SpriteQuad quad;
    makeQuad(Transform::identity(), &quad);
    const FrameCover* cover = FrameCover::get();
    Transform toPixels;
    // The sprite is skipped only if there is a cover, the transform to pixels is known and the
    // cover hides the whole quad; failing any of these, it is drawn.
    if (!cover->isEmpty() && FrameCover::toPixels(&toPixels) && cover->hidesShape(toPixels, quad.vertices, 4)) return;
    drawTriangles(texture, quad.vertices, quad.coords, quad.colours, GL_TRIANGLE_STRIP, 4);
}

void drawTriangles(const Texture* texture, const float* vertices, const float* coords, const unsigned char* colours,
                   unsigned mode, int count, unsigned blendSource, unsigned blendDestination) {
    // Without a texture, or one with no GL name, the triangles are drawn in their vertex colours
    // alone.
    if (texture && texture->glName()) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture->glName());
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, coords);
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    // Multiplies each texel by the vertex colour, which is how tint and opacity take effect.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBlendFunc(blendSource, blendDestination);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // GL reads these arrays during glDrawArrays, so they may live on the caller's stack, as the
    // quad in Sprite::draw does.
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
    // Has to precede the draw, since a clear after it would wipe out what was drawn.
    Director::get()->clearBeforeDrawing();
    glDrawArrays(mode, 0, count);
    RenderStats::get()->countDrawCall();
    // Switched off so that a later draw without colours of its own does not read through this
    // pointer; the vertex array stays enabled.
    glDisableClientState(GL_COLOR_ARRAY);
}

} // namespace eng
