#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/engine/Node.h"

namespace eng {

class Sprite;
class Texture;

// Draws the sprites beneath it, which must use its texture, in one GL draw call.
class SpriteBatch : public Node {
public:
    // Null when the image cannot be loaded. The capacity is the number of sprites reserved for.
    static SpriteBatch* create(const std::string& file, size_t capacity);
    ~SpriteBatch() override;

    Texture* getTexture() const { return texture; }
    void visit() override;

private:
    SpriteBatch(Texture* texture, size_t capacity);
    void collect(Node* node, const Transform& toBatch);
    void append(const Sprite* sprite, const Transform& toBatch);
    // Drops the quads the frame's cover hides, under the GL matrices the batch is drawn with.
    void leaveOutHidden();

    Texture* texture;
    std::vector<float> vertices;
    std::vector<float> coords;
    std::vector<unsigned char> colours;
};

} // namespace eng
