#pragma once
#include <string>

#include "runtime/engine/Node.h"

namespace eng {

class TextureFrame;
class Texture;

// One textured corner-strip: bottom-left, bottom-right, top-left, top-right.
struct SpriteQuad {
    float vertices[8];
    float coords[8];
    unsigned char colours[16];
};

struct Colour3 {
    unsigned char r = 255, g = 255, b = 255;
};

// A textured quad showing one rectangle of a texture, tinted and faded.
class Sprite : public Node {
public:
    // Null when the image cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture, const Rect& rectInPoints);
    Sprite(Texture* texture, const Rect& rectInPoints);
    ~Sprite() override;

    Texture* getTexture() const { return texture; }
    void setTexture(Texture* t);
    void setTextureRect(const Rect& rectInPoints);
    const Rect& getTextureRect() const { return rect; }

    void setOpacity(unsigned char o) { opacity = o; }
    unsigned char getOpacity() const { return opacity; }
    void setColor(const Colour3& c) { colour = c; }
    const Colour3& getColor() const { return colour; }
    void setFlipX(bool f) { flipX = f; }
    bool isFlipX() const { return flipX; }
    void setFlipY(bool f) { flipY = f; }
    bool isFlipY() const { return flipY; }

    // The texture and rectangle shown now, as a new autoreleased frame.
    TextureFrame* getShownFrame() const;
    void showFrame(const TextureFrame* frame);

    // The quad with its corners put through `toTarget`.
    void makeQuad(const Transform& toTarget, SpriteQuad* quad) const;
    void draw() override;

private:
    Texture* texture = nullptr;
    Rect rect;
    unsigned char opacity = 255;
    Colour3 colour;
    bool flipX = false;
    bool flipY = false;
};

// One GL draw of `count` vertices with per-vertex texture coordinates and colours, blended with
// the two factors (by default for premultiplied colour); counted.
void drawTriangles(const Texture* texture, const float* vertices, const float* coords, const unsigned char* colours,
                   unsigned mode, int count, unsigned blendSource = 1, unsigned blendDestination = 0x0303);

} // namespace eng
