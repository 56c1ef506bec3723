/*
 * Pairs a texture with a rectangle and holds one reference to the texture from constructor to
 * destructor; a null texture is accepted and skipped.
 */
#include "runtime/engine/TextureFrame.h"

#include "runtime/engine/Texture.h"

namespace eng {

TextureFrame* TextureFrame::create(Texture* texture, const Rect& rectInPoints) {
    TextureFrame* frame = new TextureFrame(texture, rectInPoints);
    frame->autorelease();
    return frame;
}

TextureFrame::TextureFrame(Texture* t, const Rect& r) : texture(t), rect(r) {
    if (texture) texture->retain();
}

TextureFrame::~TextureFrame() {
    if (texture) texture->release();
}

} // namespace eng
