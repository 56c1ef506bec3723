#pragma once
#include <cstddef>
#include "runtime/engine/Action.h"

namespace eng {

class Animation;
class Sprite;

// Shows an animation's frames once on a sprite, each for the animation's delay; the last
// frame stays shown.
class PlayFrames : public Action {
public:
    // Null for a null animation.
    static PlayFrames* create(Animation* animation);
    ~PlayFrames() override;

    void begin(Node* target) override;
    void update(float t) override;

private:
    explicit PlayFrames(Animation* animation);
    void show(size_t index);

    Animation* animation;
    // The target as a sprite (null when it is none), for the target it was told for.
    const Node* spriteOf = nullptr;
    Sprite* sprite = nullptr;
};

} // namespace eng
