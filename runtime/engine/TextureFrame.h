#pragma once

#include "runtime/engine/Geometry.h"
#include "runtime/engine/Ref.h"

namespace eng {

class Texture;

// A rectangle of a texture, in points, that a sprite can show.
class TextureFrame : public Ref {
public:
    static TextureFrame* create(Texture* texture, const Rect& rectInPoints);
    TextureFrame(Texture* texture, const Rect& rectInPoints);
    ~TextureFrame() override;

    Texture* getTexture() const { return texture; }
    const Rect& getRect() const { return rect; }

private:
    Texture* texture;
    Rect rect;
};

} // namespace eng
