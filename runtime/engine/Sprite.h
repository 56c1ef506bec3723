#pragma once
#include <string>

#include "runtime/engine/Node.h"

namespace eng {

class Texture;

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

    void draw() override;

private:
    Texture* texture = nullptr;
    Rect rect;
    unsigned char opacity = 255;
    Colour3 colour;
    bool flipX = false;
    bool flipY = false;
};

} // namespace eng
