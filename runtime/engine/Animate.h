#pragma once
#include <cstddef>
#include "runtime/engine/Action.h"

namespace eng {

class Animation;

// Shows an animation's frames once on a sprite, each for the animation's delay; the last
// frame stays shown.
class Animate : public Action {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    explicit Animate(Animation* animation);
    void show(size_t index);

    Animation* animation;
};

} // namespace eng
